' A bad argument ends the program with its error.
PRINT "before"
PRINT INSTR(0, "abc", "b")
PRINT "never"
