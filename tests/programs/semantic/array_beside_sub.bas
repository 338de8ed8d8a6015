' name(...) where name is a SUB and no array of that name is declared in that place: the line
' would store nowhere and is refused at its target, and a read of it, which has no value, at
' its place; with a suffix too, and whether or not another place declares such an array.
q(1) = 2
DIM t(3)
Other
r(1) = 1: PRINT "after"
s(2) = 5: PRINT s(2)
u$(1) = "x"
IF s(1) THEN PRINT
SUB Q (n)
END SUB
SUB T (n)
END SUB
SUB R (n)
END SUB
SUB S (n)
END SUB
SUB U (n$)
END SUB
SUB Other
    DIM q(2)
    t(1) = 2
    PRINT t(2)
END SUB
