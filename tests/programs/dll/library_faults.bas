' A library routine that divides by zero, overflows its stack, runs an illegal instruction or
' raises an exception of its own ends the program as an access violation there does: a report
' naming the fault, the routine and the line of its call, and exit code 255. Each fault runs in
' a child started with its number.
DECLARE LIBRARY "cfaults"
    FUNCTION DivideBy& (BYVAL divisor AS LONG)
    FUNCTION Recurse& (BYVAL depth AS LONG)
    SUB Illegal
    SUB RaiseOwn
END DECLARE
SELECT CASE VAL(COMMAND$)
CASE 1: PRINT DivideBy&(0)
CASE 2: PRINT Recurse&(1)
CASE 3: Illegal
CASE 4: RaiseOwn
CASE ELSE
    FOR k = 1 TO 4
        PRINT "fault"; k; "exit code"; SHELL("library_faults.exe" + STR$(k))
    NEXT
END SELECT
IF VAL(COMMAND$) > 0 THEN PRINT "not here"
