' DECLAREs that say what their SUB or FUNCTION says, in other words: a suffix for an AS clause,
' other parameter names, the DEFtype in force at each, BYVAL on both, an extension kind by its
' suffix, a record, a STRING * n and an array.
TYPE Pt
    x AS INTEGER
END TYPE
DECLARE SUB Show (n%, s AS STRING, BYVAL k AS LONG)
DECLARE FUNCTION Half# (x)
DECLARE SUB Small (b%%)
DECLARE SUB Place (p AS Pt, w AS STRING * 3)
DECLARE FUNCTION Sum& (a() AS LONG)
DEFINT V
DECLARE SUB Twice (v)
DIM a&(2), pt AS Pt, w3 AS STRING * 3
a&(1) = 5: a&(2) = 6
k& = 1
Show 1, "one", k&
PRINT Half#(3); Sum&(a&())
Small 100
pt.x = 4
w3 = "abcdef"
Place pt, w3
Twice 2
SUB Show (count AS INTEGER, text$, BYVAL k&)
    k& = 2
    PRINT count; text$; k&
END SUB
FUNCTION Half# (y!)
    Half# = y! / 2
END FUNCTION
SUB Small (b AS _BYTE)
    b = b + 100
    PRINT b
END SUB
SUB Place (q AS Pt, t AS STRING * 3)
    PRINT q.x; t
END SUB
FUNCTION Sum& (v&())
    Sum& = v&(1) + v&(2)
END FUNCTION
SUB Twice (v%)
    PRINT v% * 2
END SUB
