' A bad argument ends the program with its error.
PRINT "before"
PRINT MID$("abc", 0, 1)
PRINT "never"
