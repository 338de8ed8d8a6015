' Once a procedure with a trap of its own returns, the caller's trap is in force again: the
' main program's handler, each level's own handler in a recursion, or none at all.
DECLARE SUB Own ()
DECLARE SUB Skipper ()
DECLARE FUNCTION Depth% (n%)
ON ERROR GOTO mainh
Own
ERROR 9
Skipper
ERROR 5
PRINT Depth%(2)
ERROR 7
ON ERROR GOTO 0
Own
PRINT "trapping off"
ERROR 6
PRINT "not here"
END
mainh: PRINT "main handler"; ERR: RESUME NEXT

SUB Own
    ON ERROR GOTO subh
    ERROR 61
    EXIT SUB
subh: PRINT "own handler"; ERR: RESUME NEXT
END SUB

SUB Skipper
    ON ERROR RESUME NEXT
    ERROR 62
    PRINT "skipped"; ERR
END SUB

FUNCTION Depth% (n%)
    ON ERROR GOTO fh
    IF n% > 0 THEN Depth% = Depth%(n% - 1) + 1
    ERROR 50 + n%
    EXIT FUNCTION
fh: PRINT "level"; n%; ERR: RESUME NEXT
END FUNCTION
