' A FUNCTION may REDIM a dynamic array it is given, and the caller sees the new bounds; an
' array with fixed bounds cannot be resized that way (the caller would go on with the old ones).
DECLARE FUNCTION Grow% (A() AS INTEGER)
REDIM D(3) AS INTEGER
PRINT Grow%(D()); UBOUND(D)
DIM B(100000) AS INTEGER
PRINT Grow%(B())
PRINT "not reached"
FUNCTION Grow% (A() AS INTEGER)
  REDIM A(10) AS INTEGER
  Grow% = UBOUND(A)
END FUNCTION
