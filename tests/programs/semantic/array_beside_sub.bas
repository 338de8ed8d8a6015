' name(...) = value where name is a SUB and no array of that name is declared in that place: the
' line would store nowhere, and is refused at its target.
q(1) = 2
DIM t(3)
Other
SUB Q (n)
END SUB
SUB T (n)
END SUB
SUB Other
    DIM q(2)
    t(1) = 2
END SUB
