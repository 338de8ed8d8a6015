' SUB ... STATIC and FUNCTION ... STATIC keep every local, DIM'd arrays and fixed-length strings
' included, from one call to the next; the STATIC statement keeps the names it lists.
FOR i = 1 TO 3
    Counter
NEXT
PRINT Acc(5); Acc(2)
Mixed
Mixed

SUB Counter STATIC
    DIM Hist(1 TO 3), F AS STRING * 3
    c = c + 1
    s$ = s$ + "*"
    Hist(c) = c * 11
    F = LEFT$(F, c - 1) + "x"
    PRINT c; s$; Hist(1); Hist(c); "["; F; "]"
END SUB

FUNCTION Acc (n) STATIC
    total = total + n
    Acc = total
END FUNCTION

SUB Mixed
    STATIC Calls AS INTEGER, Seen(3)
    fresh = fresh + 1
    Calls = Calls + 1
    Seen(Calls) = Calls * 100
    PRINT Calls; fresh; Seen(1); Seen(Calls)
END SUB
