' A bad argument ends the program with its error.
PRINT "before"
PRINT CVI("a")
PRINT "never"
