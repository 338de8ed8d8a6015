' Module objects kept in a library, which the build does not look into: the link fails on a call
' whose DECLARE disagrees with the SUB, naming the procedure and its first call, and on a SUB that
' the library's module defines too.
DECLARE SUB ShowYear (y!)
PRINT "main"
ShowYear 1950
SUB Hello
    PRINT "main"
END SUB
' AS ANY passes the argument as it is: an INTEGER where the SUB takes a LONG.
DECLARE SUB ShowAge (a AS ANY)
ShowAge 30
' A record through AS ANY whose fields are not the SUB's record's.
TYPE Person
    age AS INTEGER
END TYPE
DECLARE SUB ShowPerson (p AS ANY)
DIM who AS Person
ShowPerson who
