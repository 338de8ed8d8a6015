' Records as parameters: a record variable passes its fields by reference, an element of an
' array of records passes through a copy that goes back after the call, a FUNCTION reads a
' record, and a record parameter passes on to another procedure.
TYPE Pt
    X AS INTEGER
    Y AS DOUBLE
    Nm AS STRING * 5
END TYPE
DIM A AS Pt, Ps(1 TO 3) AS Pt
A.X = 1: A.Y = 2.5: A.Nm = "a"
Move A, 10
PRINT A.X; A.Y; "["; A.Nm; "]"
Ps(2).X = 4
CALL Move(Ps(2), 3)
PRINT Ps(2).X; Ps(2).Y; "["; Ps(2).Nm; "]"; Ps(1).X
PRINT Sum#(A); Sum#(Ps(2))
Twice A
PRINT A.X

SUB Move (P AS Pt, d AS INTEGER)
    P.X = P.X + d
    P.Y = P.Y * 2
    P.Nm = "moved!"
END SUB

FUNCTION Sum# (P AS Pt)
    Sum# = P.X + P.Y
END FUNCTION

SUB Twice (Q AS Pt)
    Move Q, Q.X
END SUB
