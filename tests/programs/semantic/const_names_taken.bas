' A CONST of the module holds in every procedure, wherever it stands: a parameter or variable
' declared with its name (any suffix) would read the constant and store apart, so each such
' declaration is refused at its place. An array of the name is another name and stands.
CONST c = 5, t$ = "x"
COMMON n, c
DIM c AS INTEGER, a(3), c(2)
DEF FNd (c) = c * 2
SUB s (c)
    c = c + 1
END SUB
SUB u (BYVAL c%, k)
    DIM c
    STATIC t
    CONST k = 1, j = 2
    DIM j#
END SUB
FUNCTION f (later&)
END FUNCTION
IF a(1) = 0 THEN CONST later = 3
