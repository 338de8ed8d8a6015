' A bad argument ends the program with its error.
PRINT "before"
PRINT ASC("")
PRINT "never"
