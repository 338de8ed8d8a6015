' A handler inside the SUB that installs it takes the SUB's errors, and RESUME NEXT comes back
' into the SUB. Once the SUB has returned, its handler cannot take the main program's errors.
DECLARE SUB Guarded ()
CALL Guarded
PRINT "main goes on"
CALL Guarded
zero = 0
y = 1 / zero
PRINT "never"

SUB Guarded
ON ERROR GOTO LocalFix
PRINT "before"
x = 1 / zero
PRINT "after, x ="; x
EXIT SUB
LocalFix:
PRINT "local handler"; ERR
RESUME NEXT
END SUB
