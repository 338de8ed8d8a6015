PRINT "second program"
