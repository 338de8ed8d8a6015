' Mistakes that only the lowering sees, each at its place: a variable given subscripts, read and
' stored into; CLEAR inside a SUB; a constant whose value overflows its type or is no constant.
DIM t$
t$ = "abc"
x$ = t$(1)
t$(2) = "b"
CONST big% = 40000, half = t$
SUB S
    CLEAR
END SUB
