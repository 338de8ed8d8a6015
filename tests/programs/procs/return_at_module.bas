' RETURN at module level without a GOSUB is error 3.
PRINT "start"
RETURN
PRINT "not reached"
