' A bad argument ends the program with its error.
PRINT "before"
PRINT CHR$(256)
PRINT "never"
