' Redirected output keeps only what was written: LOCATE, COLOR, CLS and VIEW PRINT show nothing,
' WIDTH sets where lines wrap
PRINT "one";
LOCATE 10, 5
COLOR 14, 1
CLS
VIEW PRINT 2 TO 5
PRINT "two"
WIDTH 40
PRINT "0123456789012345678901234567890123456789wrapped"
VIEW PRINT
LOCATE 26, 1
