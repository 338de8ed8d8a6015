' A bad argument ends the program with its error.
PRINT "before"
PRINT EOF(1)
PRINT "never"
