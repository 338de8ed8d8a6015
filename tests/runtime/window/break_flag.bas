' Once the program asks _EXIT, Ctrl+Break in the window only sets the flag (2), as at the console;
' after END it ends the program as a close does
PRINT "running"
e = _EXIT
tell "polling"
DO
    _LIMIT 100
    e = _EXIT
LOOP UNTIL e
PRINT "break asked:"; e; "then:"; _EXIT

' Adds a line to ready.log, which the test waits for before it sends the next input.
SUB tell (what$)
    f = FREEFILE
    OPEN "ready.log" FOR APPEND AS #f
    PRINT #f, what$
    CLOSE #f
END SUB
