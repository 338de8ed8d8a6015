' BSAVE an array and BLOAD it into another, whole and from an element on
DIM A(1 TO 4) AS DOUBLE, B(1 TO 4) AS DOUBLE
FOR I = 1 TO 4: A(I) = I * 1.5: NEXT
BSAVE "ARR.BIN", VARPTR(A(1)), 32
BLOAD "ARR.BIN", VARPTR(B(1))
PRINT B(1); B(2); B(3); B(4)
REDIM C(0 TO 9) AS DOUBLE
BLOAD "ARR.BIN", VARPTR(C(6))
PRINT C(5); C(6); C(9)
BSAVE "TWO.BIN", VARPTR(C(7)), 16
