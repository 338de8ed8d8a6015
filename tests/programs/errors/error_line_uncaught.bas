' An error no handler takes names its own line, not the last line of the FUNCTION called
' before it in the same statement.
x = 0
PRINT Half(4) + 1 / x
PRINT "not here"

FUNCTION Half (a)
    b = a / 2
    Half = b
END FUNCTION
