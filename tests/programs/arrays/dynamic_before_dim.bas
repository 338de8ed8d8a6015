' A dynamic array whose DIM has not run has no elements: any subscript, even one inside the
' bounds the DIM names, is error 9, in the main program and in a procedure, for numbers and
' strings, in one or two dimensions. Once the DIM runs the elements are there.
'$DYNAMIC
DECLARE SUB Inner (k%)
ON ERROR GOTO h
n = 0
IF n THEN DIM a(5), s$(-3 TO 3), g(2, 2)
a(0) = 1
PRINT a(5)
s$(-2) = "x"
PRINT s$(0)
PRINT g(1, 1)
Inner 0
Inner 1
n = 1
IF n THEN DIM s$(-3 TO 3)
s$(-3) = "made": PRINT s$(-3)
ON ERROR GOTO 0
PRINT a(1)
END
h: PRINT "error"; ERR: RESUME NEXT

SUB Inner (k%)
    IF k% THEN DIM b(10)
    b(0) = 2
    PRINT "in Inner"; b(0)
END SUB
