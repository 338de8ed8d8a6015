' Locals of a procedure without STATIC start fresh (zero, empty) on every call.
FOR i = 1 TO 3
    Counter
NEXT
PRINT Joined$(3)
PRINT Joined$(2)

SUB Counter
    c = c + 1
    s$ = s$ + "*"
    PRINT c; s$
END SUB

FUNCTION Joined$ (n)
    FOR k = 1 TO n
        acc$ = acc$ + "ab"
    NEXT
    Joined$ = acc$
END FUNCTION
