' RUN 100 closes the files and switches the error and event traps off (their handlers forgotten),
' as a program that starts has them, then goes on at line 100 with the variables cleared.
ON ERROR GOTO Caught
ON TIMER(1) GOSUB Tick
TIMER ON
ON KEY(1) GOSUB KeyHit
' The F1 on standard input waits in the stopped trap for KEY(1) ON.
KEY(1) STOP
OPEN "run_line_resets.tmp" FOR OUTPUT AS #1
n = 5
100 PRINT "at 100: FREEFILE ="; FREEFILE; "n ="; n
IF ENVIRON$("TSL6_RUN_LINE_RESETS") = "" THEN ENVIRON "TSL6_RUN_LINE_RESETS=1": RUN 100
KEY(1) ON
' A timer still on would end the wait early and call Tick.
SLEEP 2
OPEN "run_line_resets.tmp" FOR OUTPUT AS #1
PRINT "reopened"
CLOSE
ERROR 5
PRINT "not reached"
END

Tick:
PRINT "tick"
RETURN

KeyHit:
PRINT "key"
RETURN

Caught:
PRINT "caught"; ERR
RESUME NEXT
