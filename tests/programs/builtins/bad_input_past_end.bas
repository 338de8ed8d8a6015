' A bad argument ends the program with its error.
PRINT "before"
PRINT INPUT$(5)
PRINT "never"
