PRINT "second program"
SYSTEM 4
