' The width of a _BIT field and the length of a STRING * n may be a named constant or a LONG
' literal; each counts by its value.
CONST W = 4
DIM a AS _BIT * W
a = 7
PRINT a
DIM b AS _UNSIGNED _BIT * 8&
b = 200
PRINT b
DIM s AS STRING * 3&
s = "abcdef"
PRINT s
