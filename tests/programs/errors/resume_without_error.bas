PRINT "first"
RESUME NEXT
PRINT "never"
