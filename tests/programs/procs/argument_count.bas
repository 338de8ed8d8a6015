' A BASIC procedure given fewer arguments than it has parameters would work on memory that is no
' variable: the compile fails at the call.
Bump
PRINT Twice(1, 2)
PRINT Twice

SUB Bump (n)
    n = n + 1
END SUB

FUNCTION Twice (a)
    Twice = a * 2
END FUNCTION
