' Once the program asks _EXIT, Ctrl+Break in the window only sets the flag (2), as at the console;
' after END it ends the program as a close does
PRINT "running"
DO
    _LIMIT 100
    e = _EXIT
LOOP UNTIL e
PRINT "break asked:"; e; "then:"; _EXIT
