' An array named like a SUB is stored into by name(...) = value, also with a suffix, after REDIM
' and from inside another SUB that shares it; the SUB is still called by its name.
DIM s(3), s$(3)
DIM SHARED t(2)
REDIM r(2)
s(2) = 5: s$(1) = "one": r(1) = 7
PRINT "s(2) is"; s(2); " s$(1) is "; s$(1); " r(1) is"; r(1)
S 9
Fill
PRINT s(3); r(2); t(2)

SUB S (n AS LONG)
    PRINT "S called with"; n
END SUB

SUB R (n)
END SUB

SUB T (n)
END SUB

SUB Fill
    SHARED s(), r()
    s(3) = 8: r(2) = 6: t(2) = 4
END SUB
