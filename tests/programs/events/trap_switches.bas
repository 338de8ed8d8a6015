' PEN, STRIG and UEVENT switched ON, OFF or STOP are accepted like their traps; the compiler
' says that they do nothing here, and the program runs on.
ON PEN GOSUB Handler
PEN ON
STRIG(0) ON
STRIG OFF
UEVENT ON
PEN STOP
UEVENT STOP
PRINT "running"
END

Handler:
RETURN
