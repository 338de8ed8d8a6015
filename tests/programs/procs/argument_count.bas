' A BASIC procedure given fewer arguments than it has parameters would work on memory that is no
' variable, and more would fill slots it never reads: the compile fails at the call.
Bump
PRINT Twice(1, 2)
PRINT Twice
CALL Bump(1, 2)
PRINT Twice(1, 2, 3)

SUB Bump (n)
    n = n + 1
END SUB

FUNCTION Twice (a)
    Twice = a * 2
END FUNCTION
