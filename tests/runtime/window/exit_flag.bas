' Once the program asks _EXIT, closing the window only sets the flag; after END a close ends it.
PRINT "running"
e = _EXIT
tell "polling"
DO
    _LIMIT 100
    e = _EXIT
LOOP UNTIL e
PRINT "close asked:"; e; "then:"; _EXIT
END

' Adds a line to ready.log, which the test waits for before it sends the next input.
SUB tell (what$)
    f = FREEFILE
    OPEN "ready.log" FOR APPEND AS #f
    PRINT #f, what$
    CLOSE #f
END SUB
