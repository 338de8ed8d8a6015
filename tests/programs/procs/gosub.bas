' GOSUB and RETURN: nested 1,000 deep, ON n GOSUB with selectors in and out of range,
' RETURN to a line, GOSUB inside a SUB, and a SUB left from inside its own subroutine.
depth = 0
GOSUB Deeper
PRINT "deepest:"; maxdepth; "back at"; depth
FOR n = 0 TO 4
    ON n GOSUB 100, 200, 300
    PRINT "after"; n
NEXT
GOSUB 400
PRINT "not reached"
500 PRINT "resumed at 500"
Inner
Inner
GOSUB 600
PRINT "returned to main"
END

Deeper:
depth = depth + 1
IF depth > maxdepth THEN maxdepth = depth
IF depth < 1000 THEN GOSUB Deeper
depth = depth - 1
RETURN

100 PRINT "one "; : RETURN
200 PRINT "two "; : RETURN
300 PRINT "three "; : RETURN
400 RETURN 500
600 CALL Leaver: RETURN

SUB Inner
    GOSUB Twice
    GOSUB Twice
    PRINT k
    EXIT SUB
Twice:
    k = k + 2
    RETURN
END SUB

SUB Leaver
    GOSUB Inside
    PRINT "not here"
Inside:
    PRINT "leaving from a subroutine"
    EXIT SUB
END SUB
