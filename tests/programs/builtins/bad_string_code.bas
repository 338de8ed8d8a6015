' A bad argument ends the program with its error.
PRINT "before"
PRINT STRING$(2, 300)
PRINT "never"
