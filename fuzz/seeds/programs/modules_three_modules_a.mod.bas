' Module a: reads its own DATA into the shared total.
COMMON SHARED total AS INTEGER, label$

SUB AddOwnData
    FOR i = 1 TO 3
        READ n%
        total = total + n%
    NEXT
    label$ = label$ + "+a"
    GOSUB Shown
    EXIT SUB
Shown:
    PRINT "a: added"; total
    RETURN
END SUB

DATA 10, 20, 30
