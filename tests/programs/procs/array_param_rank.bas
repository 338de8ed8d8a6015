' An array parameter is addressed with as many subscripts as the caller's array has: a 2-D
' array read with one subscript is error 9, not some other element.
DIM M(2, 2)
M(1, 1) = 11
Look M()
SUB Look (A())
    PRINT A(1, 1)
    PRINT A(1)
    PRINT "not reached"
END SUB
