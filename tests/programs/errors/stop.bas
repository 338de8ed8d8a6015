' STOP ends the program as END does: nothing reported, exit code 0.
PRINT "before"
10 STOP
PRINT "after"
