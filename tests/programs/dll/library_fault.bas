' A library routine that writes to address 0 ends the program with a run-time report naming
' the routine and the line of its call, not with the system's crash. lstrlenA catches its own
' fault on a bad pointer and returns 0, which the report must leave alone.
DECLARE LIBRARY "cfault"
    SUB StoreAt (BYVAL address AS _OFFSET)
END DECLARE
DECLARE LIBRARY
    FUNCTION lstrlenA& (BYVAL text AS _OFFSET)
END DECLARE
PRINT "length:"; lstrlenA&(16)
PRINT "before"
StoreAt 0
PRINT "after"
