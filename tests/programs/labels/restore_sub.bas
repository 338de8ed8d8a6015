' RESTORE may name a SUB: the DATA from the start of its body on.
DATA 1, 2
RESTORE Second
READ a, b
PRINT a; b
RESTORE
READ a
PRINT a
Second
END

SUB Second
    DATA 3, 4
    PRINT "in sub"
END SUB
