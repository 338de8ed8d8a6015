' Module b: prints the shared data through a GOSUB of its own, reading its DATA again each time.
COMMON SHARED total AS INTEGER, label$

SUB Report (times AS INTEGER)
    FOR i = 1 TO times
        RESTORE
        READ word$
        GOSUB ShowLine
    NEXT
    EXIT SUB
ShowLine:
    PRINT "b: "; word$; " "; label$; total
    RETURN
END SUB

DATA "report"

SUB Divide (d AS INTEGER)
    PRINT "b: dividing"
    PRINT 10 \ d
    PRINT "b: after the division"
END SUB
