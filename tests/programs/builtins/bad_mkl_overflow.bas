' A bad argument ends the program with its error.
PRINT "before"
PRINT MKL$(2147483648&)
PRINT "never"
