' LBOUND and UBOUND of an array parameter check the dimension against the array passed: a
' dimension it has gives its bound, one it lacks is error 9.
DIM one(3 TO 7)
DIM two(1 TO 2, -4 TO 9)
REDIM dyn(2, 5, 1 TO 8)
Show one(), 1
Show two(), 2
Show dyn(), 3
ON ERROR GOTO trap
Show one(), 2
Show dyn(), 4
Show two(), 3
ON ERROR GOTO 0
Show two(), 4
PRINT "not reached"
END
trap:
PRINT "error"; ERR
RESUME NEXT

SUB Show (x(), n)
    PRINT "dimension"; n; ":";
    IF n = 1 THEN PRINT LBOUND(x); UBOUND(x, 1)
    IF n = 2 THEN PRINT LBOUND(x, 2); UBOUND(x, 2)
    IF n = 3 THEN PRINT LBOUND(x, 3); UBOUND(x, 3)
    IF n = 4 THEN PRINT UBOUND(x, 4)
END SUB
