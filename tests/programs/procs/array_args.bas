' Whole arrays passed to procedures: their elements, their bounds, a REDIM inside the callee,
' an array passed on by a callee, a small local array, a STATIC array and arrays of records.
DECLARE SUB Fill (A() AS INTEGER, n AS INTEGER)
TYPE Pt
    X AS INTEGER
    Nm AS STRING * 4
END TYPE
DIM V(1 TO 5) AS INTEGER
Fill V(), 7
FOR i = 1 TO 5: PRINT V(i);: NEXT: PRINT
PRINT Total&(V())
DIM M(2, -1 TO 3)
M(2, 3) = 23: M(0, -1) = 1
Show2 M()
REDIM D(3)
D(2) = 5
Grow D()
PRINT LBOUND(D); UBOUND(D); D(3); D(10)
Twice V()
PRINT V(1); V(5)
Small
DIM P(1 TO 2) AS Pt
Tag P()
PRINT P(1).X; "["; P(2).Nm; "]"

SUB Fill (A() AS INTEGER, n AS INTEGER)
    FOR i = LBOUND(A) TO UBOUND(A)
        A(i) = i * n
    NEXT
END SUB

FUNCTION Total& (A() AS INTEGER)
    FOR i = LBOUND(A, 1) TO UBOUND(A, 1)
        t& = t& + A(i)
    NEXT
    Total& = t&
END FUNCTION

SUB Show2 (M())
    PRINT LBOUND(M, 1); UBOUND(M, 1); LBOUND(M, 2); UBOUND(M, 2); M(2, 3); M(0, -1)
END SUB

SUB Grow (D())
    REDIM PRESERVE D(1 TO 10)
    D(10) = 99
END SUB

SUB Twice (A() AS INTEGER)
    Fill A(), 2
END SUB

SUB Small
    DIM S(2) AS INTEGER
    Fill S(), 3
    PRINT S(0); S(2); UBOUND(S)
END SUB

SUB Tag (R() AS Pt)
    FOR i = LBOUND(R) TO UBOUND(R)
        R(i).X = i * 10
        R(i).Nm = "ab" + STR$(i)
    NEXT
END SUB
