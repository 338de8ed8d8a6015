' A run-time error ends the program with its message, line and number.
a@ = 1: b@ = 0
PRINT "before"
PRINT a@ / b@
PRINT "never"
