' A bad argument ends the program with its error.
PRINT "before"
PRINT EXP(1000)
PRINT "never"
