' In a program with line numbers, an unnumbered line reports the nearest numbered line before
' it in the source, wherever it stands: in a SUB, a FUNCTION or a one-line DEF FN (before and
' after their own numbered lines), in an ELSEIF or a CASE test, and in the main program after a
' procedure whose lines carry numbers. A line that no numbered line precedes reports 0.
SUB Early
    e = 1 / 0
END SUB
DEF FNfirst (v) = 1 / v
10 ON ERROR GOTO 900
20 DEF FNinv (v) = 1 / v
DEF FNhalf (v) = v / 0
30 x = 0
CALL Branches(x)
PRINT FNinv(x)
PRINT FNhalf(1)
PRINT FNfirst(x)
Early
PRINT Later(0)
GOTO tail
40 END
900 PRINT "ERR"; ERR; "ERL"; ERL
910 RESUME NEXT

SUB Branches (v)
    ON ERROR GOTO trouble
    IF v = 1 THEN
        PRINT "one"
    ELSEIF 6 \ v THEN
        PRINT "six"
    END IF
    SELECT CASE v
    CASE 1
        PRINT "one"
    CASE 6 \ v
        PRINT "six"
    END SELECT
    ERROR 7
    EXIT SUB
trouble:
    PRINT "in SUB: ERR"; ERR; "ERL"; ERL
    RESUME NEXT
END SUB

FUNCTION Later (v)
    ON ERROR GOTO trouble
    Later = 1 / v
500 PRINT "later"
    IF v = 1 THEN
        PRINT "one"
    ELSEIF 1 / v THEN
        PRINT "inverse"
    END IF
    SELECT CASE 5
    CASE 1 / v
        PRINT "five"
    END SELECT
600 Later = 1 / v
    Later = v / 0
    EXIT FUNCTION
trouble:
    PRINT "in FUNCTION: ERR"; ERR; "ERL"; ERL
    RESUME NEXT
END FUNCTION

tail:
y = 1 / 0
PRINT "done"
END
