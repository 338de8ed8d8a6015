' Once the program asks _EXIT, closing the window only sets the flag; after END a close ends it.
PRINT "running"
DO
    _LIMIT 100
    e = _EXIT
LOOP UNTIL e
PRINT "close asked:"; e; "then:"; _EXIT
END
