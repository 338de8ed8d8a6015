' Arrays and records a procedure shares with the module: DIM SHARED, a SHARED statement with
' A(), an array of records, a record variable, and a REDIM inside the procedure that the main
' program sees.
TYPE Pt
    X AS INTEGER
    Nm AS STRING * 3
END TYPE
DIM SHARED Squares(1 TO 4) AS LONG
DIM Names$(2), R AS Pt, Crowd(1 TO 2) AS Pt
Names$(1) = "one"
REDIM Dyn(2)
Work
PRINT Squares(4); Names$(2); R.X; "["; R.Nm; "]"; Crowd(2).X; UBOUND(Dyn); Dyn(7)
Later

SUB Work
    SHARED Names$(), R AS Pt, Crowd() AS Pt, Dyn()
    FOR i = 1 TO 4: Squares(i) = i * i: NEXT
    Names$(2) = Names$(1) + "+1"
    R.X = 42: R.Nm = "abcdef"
    Crowd(2).X = 7
    REDIM Dyn(7)
    Dyn(7) = 70
END SUB

SUB Later
    SHARED Fresh AS Pt
    Fresh.Nm = "xy"
    PRINT "["; Fresh.Nm; "]"; Squares(3)
END SUB
