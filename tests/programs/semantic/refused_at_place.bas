' Mistakes that only the lowering sees, each at its place: a variable given subscripts, read and
' stored into, and a record read with them; VARPTR$ of no variable; CLEAR inside a SUB; a constant
' whose value overflows its type or is no constant.
DIM t$
t$ = "abc"
x$ = t$(1)
t$(2) = "b"
CONST big% = 40000, half = t$
TYPE R
    a AS INTEGER
END TYPE
DIM r AS R
PRINT r(1)
p$ = VARPTR$(1 + 2)
SUB S
    CLEAR
END SUB
