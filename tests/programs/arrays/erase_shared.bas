' ERASE of a static array, shared or not, clears its elements and keeps its bounds.
DECLARE SUB Look ()
DIM SHARED pit(1 TO 32, 1 TO 24)
pit(3, 4) = 7
ERASE pit
PRINT UBOUND(pit, 1); pit(3, 4)
DIM SHARED nm$(3)
nm$(2) = "x"
ERASE nm$
Look
DIM lc(5)
lc(5) = 1
ERASE lc
PRINT UBOUND(lc); lc(5)
SUB Look
  PRINT UBOUND(nm$); "["; nm$(2); "]"; pit(32, 24)
END SUB
