' VARPTR of an array element is that element's address: later elements lie higher, and the
' same element always gives the same address. VARSEG of an element names its array's segment.
DIM n%(3), d#(3)
k = 2
PRINT VARPTR(n%(2)) > VARPTR(n%(1)); VARPTR(n%(k)) = VARPTR(n%(2)); VARPTR(n%(1)) <> 0
PRINT VARPTR(d#(3)) > VARPTR(d#(0)); VARSEG(d#(1)) > 0
