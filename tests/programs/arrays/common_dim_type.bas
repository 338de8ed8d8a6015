' A DIM without AS sizes a COMMON array and keeps the type COMMON gave it: the other module
' reads the elements as that type too.
TYPE PT
    x AS INTEGER
    y AS STRING * 2
END TYPE
DECLARE SUB Show ()
COMMON SHARED l() AS LONG, w() AS STRING * 4, b() AS _BYTE, p() AS PT, d()
DIM l(5), w(2), b(1 TO 3), p(2), d(1)
l(1) = 2.6: l(2) = 55
w(1) = "abcdef"
b(2) = 300
p(1).x = 7.5: p(1).y = "xyz"
d(1) = 1.25
PRINT l(1); "["; w(1); "]"; b(2); p(1).x; "["; p(1).y; "]"; d(1)
Show
