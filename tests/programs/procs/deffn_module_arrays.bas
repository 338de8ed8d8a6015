' A DEF FN works on the module's arrays, SHARED or not: static and dynamic, numeric, string and
' implicit; what it stores and how it REDIMs is seen after it returns.
DIM md(1 TO 3, 1 TO 3) AS LONG
REDIM rd(1 TO 4) AS LONG
DIM s$(5)
DEF FNChange% (x)
    PRINT "in:"; UBOUND(md, 1); UBOUND(rd); " "; s$(2); zz(3)
    md(3, 3) = md(3, 3) + x: rd(4) = 7: s$(2) = s$(2) + "+": zz(3) = zz(3) + 9
    REDIM rd(1 TO 8) AS LONG
    FNChange% = x
END DEF
md(3, 3) = 5: s$(2) = "one": zz(3) = 1
y = FNChange%(3)
PRINT "out:"; md(3, 3); rd(4); UBOUND(rd); " "; s$(2); zz(3)
y = FNChange%(4)
PRINT "out:"; md(3, 3); rd(4); UBOUND(rd); " "; s$(2); zz(3)
