' A key that a trap takes never reaches INKEY$: not one typed after the last look for trapped
' keys, nor one typed while a handler runs, whose event waits until the handler returns. The test
' types a in the loop, then a and x while the handler reads INKEY$, then q.
KEY 15, CHR$(0) + CHR$(30)
ON KEY(15) GOSUB plaina
KEY(15) ON
tell "polling"
DO
    _LIMIT 100
    k$ = INKEY$
    IF LEN(k$) THEN PRINT "INKEY$"; ASC(k$)
LOOP UNTIL k$ = "q"
SYSTEM

plaina:
n = n + 1
PRINT "a trapped"; n
IF n = 1 THEN
    tell "handler"
    DO: _LIMIT 100: k$ = INKEY$: LOOP UNTIL LEN(k$)
    PRINT "the handler's INKEY$"; ASC(k$)
END IF
IF n = 2 THEN tell "again"
RETURN

' Adds a line to ready.log, which the test waits for before it sends the keys.
SUB tell (what$)
    f = FREEFILE
    OPEN "ready.log" FOR APPEND AS #f
    PRINT #f, what$
    CLOSE #f
END SUB
