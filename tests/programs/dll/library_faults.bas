' A library routine that divides by zero, overflows its stack (with frames of 16 bytes, 256
' bytes or 4 KB), runs an illegal instruction or raises an exception of its own ends the program
' as an access violation there does: a report naming the fault, the routine and the line of its
' call, and exit code 255. Each fault runs in a child started with its number.
DECLARE LIBRARY "cfaults"
    FUNCTION DivideBy& (BYVAL divisor AS LONG)
    FUNCTION Recurse& (BYVAL depth AS LONG)
    SUB Illegal
    SUB RaiseOwn
    FUNCTION RecurseSmall& (BYVAL depth AS LONG)
    FUNCTION RecurseMid& (BYVAL depth AS LONG)
END DECLARE
SELECT CASE VAL(COMMAND$)
CASE 1: PRINT DivideBy&(0)
CASE 2: PRINT Recurse&(1)
CASE 3: Illegal
CASE 4: RaiseOwn
CASE 5: PRINT RecurseSmall&(1)
CASE 6: PRINT RecurseMid&(1)
CASE ELSE
    FOR k = 1 TO 6
        PRINT "fault"; k; "exit code"; SHELL("library_faults.exe" + STR$(k))
    NEXT
END SELECT
IF VAL(COMMAND$) > 0 THEN PRINT "not here"
