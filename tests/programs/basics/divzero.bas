10 PRINT "start"
20 PRINT 1 \ 0
30 PRINT "never"
