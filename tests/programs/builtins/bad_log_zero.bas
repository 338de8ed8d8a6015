' A bad argument ends the program with its error.
PRINT "before"
PRINT LOG(0)
PRINT "never"
