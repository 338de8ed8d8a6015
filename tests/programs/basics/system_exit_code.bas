' SYSTEM n ends the program with n as its exit code, from inside a SUB too; code after it never runs.
DECLARE SUB Finish (code AS INTEGER)
PRINT "checking"
Finish 3
PRINT "not reached"

SUB Finish (code AS INTEGER)
    PRINT "failed"
    SYSTEM code
END SUB
