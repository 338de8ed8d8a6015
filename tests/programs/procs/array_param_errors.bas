' Arguments that do not fit their parameters: a single value for an array, a whole array for a
' single value, a number for a record and a record for a number.
TYPE Pt
    X AS INTEGER
END TYPE
DIM V(3), x, P AS Pt
Takes x
Scalar V()
Move x
Scalar P
SUB Takes (A())
END SUB
SUB Scalar (n)
END SUB
SUB Move (R AS Pt)
END SUB
