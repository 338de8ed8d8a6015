PRINT "before"
10 STOP
PRINT "after"
