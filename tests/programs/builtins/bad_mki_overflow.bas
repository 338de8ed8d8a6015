' A bad argument ends the program with its error.
PRINT "before"
PRINT MKI$(40000)
PRINT "never"
