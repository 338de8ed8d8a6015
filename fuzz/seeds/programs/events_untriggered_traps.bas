' ON PLAY, ON PEN, ON STRIG, ON COM and ON UEVENT are accepted; the compiler says that they
' never trigger here, and the program runs on.
ON PLAY(3) GOSUB Handler
ON PEN GOSUB Handler
ON STRIG(0) GOSUB Handler
ON COM(1) GOSUB Handler
ON UEVENT GOSUB Handler
PRINT "running"
END

Handler:
RETURN
