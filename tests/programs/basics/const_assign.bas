' A constant cannot be assigned, under its own name or with a type suffix.
CONST k = 5
k = 6
k% = 7
SUB S
    CONST m$ = "x"
    m$ = "y"
    k = 8
END SUB
