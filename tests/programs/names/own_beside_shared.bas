' What stays allowed beside the main program's variable n: a parameter n that the SUB also
' names in SHARED is the parameter (the argument changes), and a CONST n in a SUB that did not
' use the main program's n before it is that SUB's own.
DIM SHARED n
n = 7
t n
PRINT n
u
PRINT n
SUB t (n)
    SHARED n
    n = n + 1
END SUB
SUB u
    CONST n = 3
    PRINT n
END SUB
