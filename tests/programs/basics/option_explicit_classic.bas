' OPTION EXPLICIT, the classic spelling without the underscore, asks for every variable to be
' declared, as OPTION _EXPLICIT does.
OPTION EXPLICIT
DIM total AS INTEGER
total = 3
totl = 4
PRINT total
