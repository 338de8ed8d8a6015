' A bad argument ends the program with its error.
PRINT "before"
PRINT SQR(-1)
PRINT "never"
