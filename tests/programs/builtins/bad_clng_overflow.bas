' A bad argument ends the program with its error.
PRINT "before"
PRINT CLNG(1E+19)
PRINT "never"
