' ON ERROR RESUME NEXT skips the statement that failed and keeps ERR.
ON ERROR RESUME NEXT
x = 3
z = 0
x = 5 / z
PRINT "x ="; x; "ERR ="; ERR
y = 4
y = 10 \ z
PRINT "y ="; y
PRINT "ERR ="; ERR
ON ERROR GOTO 0
PRINT 1 / z
PRINT "never"
