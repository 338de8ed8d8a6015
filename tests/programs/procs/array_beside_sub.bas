' An array named like a SUB is stored into by name(...) = value, also with a suffix, after REDIM,
' from inside another SUB that shares it, and as an array parameter of a SUB or FUNCTION; the SUB
' is still called by its name, with its argument in parentheses too.
DIM s(3), s$(3)
DIM SHARED t(2)
REDIM r(2)
s(2) = 5: s$(1) = "one": r(1) = 7
PRINT "s(2) is"; s(2); " s$(1) is "; s$(1); " r(1) is"; r(1)
S 9
Fill
PRINT s(3); r(2); t(2)
DIM a(3), b&(3), c$(3)
Params a(), b&(), c$()
PRINT a(2); b&(2); " "; c$(2); Twice(a()); a(1)
S (7)
CALL S(8)

SUB S (n AS LONG)
    PRINT "S called with"; n
END SUB

SUB R (n)
END SUB

SUB T (n$)
END SUB

SUB Fill
    SHARED s(), r()
    s(3) = 8: r(2) = 6: t(2) = 4
END SUB

SUB Params (s(), r() AS LONG, t$())
    s(2) = 5: r(2) = 6: t$(2) = "x"
END SUB

FUNCTION Twice (t())
    t(1) = t(2) * 2
    Twice = t(1)
END FUNCTION
