' A bad argument ends the program with its error.
PRINT "before"
PRINT LEFT$("abc", -1)
PRINT "never"
