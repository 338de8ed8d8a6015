' An array element given to a SUB by CALL passes by reference, also an element of a parameter
' array; a FUNCTION receives a copy, and so does a SUB whose parameter has another numeric type.
DIM V(3) AS INTEGER, S$(2), D#(2)
V(2) = 5
Bump V(2)
CALL Bump(V(2))
PRINT V(2)
S$(1) = "x"
AddYz S$(1)
PRINT S$(1)
PRINT Times100%(V(2)); V(2)
D#(1) = 1.5
Bump D#(1)
PRINT D#(1)
Inner V()
PRINT V(3)

SUB Bump (n AS INTEGER)
    n = n + 1
END SUB

SUB AddYz (t$)
    t$ = t$ + "yz"
END SUB

FUNCTION Times100% (n AS INTEGER)
    n = n * 100
    Times100% = n
END FUNCTION

SUB Inner (A() AS INTEGER)
    Bump A(3)
END SUB
