' RETURN without an open GOSUB of its own procedure is error 3, also when the caller has one.
GOSUB Caller
PRINT "not reached"
END
Caller:
PRINT Half#(5)
RETURN

FUNCTION Half# (x#)
    Half# = x# / 2
    PRINT "in Half"
    IF x# > 1 THEN RETURN
END FUNCTION
