' A run-time error in a further module names that module and the module's own line.
DECLARE SUB Divide (d AS INTEGER)
PRINT "main"
Divide 0
PRINT "not reached"
