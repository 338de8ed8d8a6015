' EXIT SUB and EXIT FUNCTION leave through the procedure's exit: parameters changed before
' still reach the caller, and the result assigned so far is returned.
n = 0
Count n, 3
PRINT n
Count n, 0
PRINT n
PRINT FirstOver(10); FirstOver(1000)
PRINT Label$(1); Label$(2)

SUB Count (total, limit)
    total = total + 1
    IF limit = 0 THEN EXIT SUB
    total = total + limit
END SUB

FUNCTION FirstOver (limit)
    FOR i = 1 TO 100
        IF i * i > limit THEN
            FirstOver = i
            EXIT FUNCTION
        END IF
    NEXT
    FirstOver = -1
END FUNCTION

FUNCTION Label$ (k)
    Label$ = "one"
    IF k = 1 THEN EXIT FUNCTION
    Label$ = "two"
END FUNCTION
