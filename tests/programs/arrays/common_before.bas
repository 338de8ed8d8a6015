' A variable used before its COMMON statement is the COMMON variable from the start: its value
' stays. DIM SHARED before COMMON, in a program of several modules, shares the one variable.
DIM SHARED X
X = 5
Y$ = "y"
COMMON X, Y$
DECLARE SUB Bump ()
PRINT X; Y$
Bump
PRINT X; Y$
