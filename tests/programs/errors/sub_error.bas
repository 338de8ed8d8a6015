' Errors raised inside procedures reach the main program's handler; RESUME NEXT goes on after
' the statement that called them.
DECLARE SUB Risky (n)
DECLARE FUNCTION Half (n)
ON ERROR GOTO Handler
PRINT "calling"
CALL Risky(0)
PRINT "back in main"
CALL Risky(2)
v = Half(0) + 1
PRINT "v ="; v
v = Half(8) + 1
PRINT "v ="; v
END

Handler:
PRINT "handled"; ERR
RESUME NEXT

SUB Risky (n)
PRINT "in Risky"
r = 10 / n
PRINT "r ="; r
END SUB

FUNCTION Half (n)
IF n = 0 THEN ERROR 5
Half = n / 2
END FUNCTION
