' A whole array passed to an array parameter of its own kind is the caller's array: every kind,
' STRING * n keeping its width, records, a record's array field, a parameter passed on, and
' parameters whose kind comes from a suffix, AS or the DEFtype in force.
DEFINT I
TYPE Pt
    x AS INTEGER
    tag AS STRING * 3
END TYPE
TYPE Bag
    v(3) AS INTEGER
END TYPE
DECLARE FUNCTION Total! (p!(), n%)
DECLARE SUB Bump (a() AS INTEGER)
DIM s!(3), i(3), l&(3), d#(3), c@(3), t$(3), f(3) AS STRING * 4
DIM b(3) AS _BYTE, ub(3) AS _UNSIGNED _BYTE, q(3) AS _INTEGER64, pts(3) AS Pt
DIM bag AS Bag
s!(1) = 1.5: s!(2) = 2.25
PRINT Total!(s!(), 2)
Bump i()
Bump bag.v()
PRINT i(1); bag.v(1)
Longs l&(): Doubles d#(): Money c@()
PRINT l&(1); d#(1); c@(1)
Texts t$(), f()
PRINT t$(1); "["; f(1); "]"; LEN(f(2))
Bytes b(), ub(), q()
PRINT b(1); ub(1); q(1)
Points pts()
PRINT pts(2).x; "["; pts(2).tag; "]"

FUNCTION Total! (p!(), n%)
    FOR k% = 1 TO n%: Total! = Total! + p!(k%): NEXT
END FUNCTION
SUB Bump (a() AS INTEGER)
    a(1) = a(1) + 7
END SUB
SUB Longs (a&())
    a&(1) = 100000
END SUB
SUB Doubles (a() AS DOUBLE)
    a(1) = 2.5
END SUB
SUB Money (a@())
    a@(1) = 1.25
END SUB
SUB Texts (a() AS STRING, w() AS STRING * 4)
    a(1) = "text"
    w(1) = "abcdefgh"
    Again w()
END SUB
SUB Again (w() AS STRING * 4)
    w(2) = "x"
END SUB
SUB Bytes (a() AS _BYTE, u() AS _UNSIGNED _BYTE, q() AS _INTEGER64)
    a(1) = 200: u(1) = -1: q(1) = 2 ^ 40
END SUB
SUB Points (p() AS Pt)
    p(2).x = 9: p(2).tag = "abcd"
END SUB
