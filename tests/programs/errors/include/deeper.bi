' One level further down.
SUB Fatal
    PRINT "fatal"
    PRINT 1 \ z
END SUB
