' LBOUND and UBOUND of a dimension the array does not have are refused where the dimension
' stands, for a fixed and a dynamic array; a dimension it has still gives its bound.
DIM a(1 TO 3, 2 TO 5)
REDIM d(4)
PRINT UBOUND(a, 3)
PRINT LBOUND(a, 0)
PRINT UBOUND(d, 2)
PRINT UBOUND(a, 2)
