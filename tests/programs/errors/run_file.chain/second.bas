COMMON n%
PRINT "second program, n% ="; n%
