' RUN 100 inside an ON KEY handler leaves the handler for good: after the restart the next
' trapped key is delivered.
ON KEY(1) GOSUB Restart
KEY(1) ON
FOR i = 1 TO 3: NEXT
100 PRINT "at 100"
IF ENVIRON$("TSL6_RUN_LINE_IN_HANDLER") = "" THEN PRINT "F1 was not delivered": END
ON KEY(2) GOSUB F2Hit
KEY(2) ON
FOR i = 1 TO 3: NEXT
PRINT "end"
END

Restart:
ENVIRON "TSL6_RUN_LINE_IN_HANDLER=1"
RUN 100

F2Hit:
PRINT "F2 delivered"
RETURN
