' A bad argument ends the program with its error.
PRINT "before"
PRINT CINT(2147483648#)
PRINT "never"
