' A CONST in a procedure named like a variable of the main program that the procedure used or
' SHARED before it would be read apart from where the procedure stored: refused at the CONST.
DIM SHARED n
n = 7
s
PRINT n
SUB s
    n = n + 1
    CONST n = 3
    PRINT n
END SUB
SUB t
    SHARED m
    CONST m = 3
END SUB
SUB u
    SHARED k%
    k% = k% + 1
    CONST k = 3
END SUB
