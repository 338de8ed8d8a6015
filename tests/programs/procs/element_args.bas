' An array element given to a SUB by CALL passes by reference, also an element of a parameter
' array; a FUNCTION receives a copy, and so does a SUB whose parameter has another numeric type.
' A STRING * n element keeps its width whatever the SUB stores.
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
DIM F(2) AS STRING * 4
F(1) = "abcd"
Shorten F(1)
PRINT "["; F(1); "]"; LEN(F(1))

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

SUB Shorten (t$)
    t$ = "x"
END SUB

SUB Inner (A() AS INTEGER)
    Bump A(3)
END SUB
