' REDIM SHARED and DIM SHARED a() with a later REDIM reach the procedures: SUBs and FUNCTIONs,
' LONG elements, records, two dimensions, and REDIM PRESERVE afterwards.
DECLARE SUB Show ()
DECLARE FUNCTION Total& ()
DECLARE SUB Grow ()
TYPE Pt
  x AS INTEGER
  y AS INTEGER
END TYPE
REDIM SHARED a(20)
a(15) = 5
DIM SHARED b() AS LONG
REDIM b(5) AS LONG
b(5) = 70000
REDIM SHARED p(3) AS Pt
p(2).x = 4: p(2).y = 9
REDIM SHARED g(2, 3)
g(2, 3) = 23
Show
PRINT Total&
REDIM PRESERVE a(30)
a(30) = 6
Grow
PRINT UBOUND(a); a(15); a(30); a(40)
SUB Show
  PRINT UBOUND(a); a(15)
  PRINT UBOUND(b); b(5)
  PRINT UBOUND(p); p(2).x; p(2).y
  PRINT UBOUND(g, 1); UBOUND(g, 2); g(2, 3)
END SUB
FUNCTION Total&
  Total& = b(5) + a(15)
END FUNCTION
SUB Grow
  PRINT UBOUND(a); a(30)
  REDIM PRESERVE a(40)
  a(40) = 7
END SUB
