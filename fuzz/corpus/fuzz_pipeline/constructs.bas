' Every construct of the parser's core statements, once.
OPTION _EXPLICIT
' $DYNAMIC
DECLARE SUB Show (BYVAL n AS INTEGER, a() AS LONG)
DECLARE FUNCTION Twice% (x%)
DECLARE FUNCTION Add& LIB "mathlib" ALIAS "add_c" (a AS LONG, b AS LONG) CDECL
DECLARE DYNAMIC LIBRARY "user32"
    FUNCTION MessageBoxA& (h AS LONG, t AS STRING, c AS STRING, f AS LONG)
END DECLARE
TYPE Vec
    x AS INTEGER
    AS LONG y, z(10)
    label AS STRING * 20
END TYPE
COMMON SHARED /globals/ total, names$() AS STRING
CONST LIMIT = 10, HALF = LIMIT / 2
DIM SHARED p AS Vec, grid(1 TO 10, 5) AS DOUBLE, s$ * 8, count AS _UNSIGNED LONG = 3
DIM q AS Vec
REDIM PRESERVE grid(1 TO LIMIT, 6) AS DOUBLE
' $STATIC
DEF FNsq (v) = v * v
DEF FN Cube# (v AS DOUBLE)
    FNCube# = v ^ 3
END DEF
10 LET total = 0
start:
p.x = 1: q.y = p.x + 2
MID$(s$, 2, 1) = "x"
LSET s$ = "abc": RSET s$ = "abc"
SWAP total, count
IF total > 0 THEN
    PRINT "positive"
ELSEIF total < 0 THEN
    PRINT "negative"
ELSE
    PRINT "zero"
END IF
IF total = 0 THEN PRINT "none" ELSE PRINT "some": GOTO start
IF count GOTO 10
FOR i = 1 TO LIMIT STEP 2
    FOR j = 1 TO 2
        IF i = j THEN EXIT FOR
    NEXT j, i
SELECT CASE total
    CASE 1, 3 TO 5, IS > 7
        PRINT "listed"
    CASE ELSE
        PRINT "other"
END SELECT
WHILE total < 3
    total = total + 1
WEND
DO WHILE total > 0
    total = total - 1
LOOP
DO
    again: total = total + 1
LOOP UNTIL total >= 3
ON total GOTO 10, start
ON total GOSUB handler
ON ERROR GOTO trap
RESUME NEXT
ERROR 5
RANDOMIZE TIMER
INPUT "Name"; names$(1)
INPUT ; total
READ total, p.x
FIELD #1, 10 AS s$, 20 AS names$(2)
PRINT USING "##.#"; total; count
PRINT #1, total, count;
PRINT TAB(5); "x"; SPC(2) + "y"
? "short"
LPRINT "printer"; total
CALL Show(1, grid())
Show 2, grid()
STATIC keep AS INTEGER
SHARED names$()
ERASE grid
RESET
DEF SEG = 0
CLEAR
CHAIN "next.bas"
RUN
STOP
SYSTEM
END
handler:
RETURN
trap:
RESUME 0
SUB Show (BYVAL n AS INTEGER, a() AS LONG) STATIC
    PRINT n
    IF n > 1 THEN
inner:
        EXIT SUB
    END IF
END SUB
FUNCTION Twice% (x%)
    Twice% = x% * 2
END FUNCTION
