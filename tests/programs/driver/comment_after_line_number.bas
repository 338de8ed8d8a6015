35'the line number is read before its comment
PRINT "ok"
GOTO 50
PRINT "skipped"
50'a target too
PRINT "after"
