' Errors in declarations are reported with their place, never compiled into something else
' (a TYPE that nobody declared: unknown_types).
DIM w(-3)
DIM k(2, 2)
PRINT k(1)
TYPE Pt
  x AS INTEGER
END TYPE
DIM r(3, 3) AS Pt
PRINT r(7).x
