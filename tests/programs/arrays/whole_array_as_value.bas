' A whole array, a(), where a single value belongs is refused where it stands.
DIM a(3), t$
PRINT _ROL(a(), 1)
x = a() + 1
t$ = UCASE$(a())
LOCATE a()
IF a() THEN PRINT
PRINT LEN(a()); UBOUND(a())
