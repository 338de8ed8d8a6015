' LSET and RSET store text: into a numeric variable, element or field they are a type mismatch at
' the target, as MID$ and LINE INPUT are; MID$ into an expression has no variable to change.
TYPE pt
    x AS INTEGER
    s AS STRING * 4
END TYPE
DIM r AS pt, n(3)
t$ = "abc"
LSET x = t$
RSET nx = t$
LSET r.x = "a"
RSET n(1) = t$
MID$(x, 1) = "a"
LINE INPUT x%
LSET r.s = t$
MID$(t$ + "x", 1) = "y"
