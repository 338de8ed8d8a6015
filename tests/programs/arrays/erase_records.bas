' An erased dynamic array of records has no bounds to give, as any other erased array: LBOUND
' and UBOUND are Subscript out of range, by its own name and through a parameter, until a REDIM
' gives it elements again.
DECLARE SUB EraseParam (p() AS Pt)
TYPE Pt
  x AS INTEGER
  s AS STRING * 3
END TYPE
ON ERROR GOTO trouble
REDIM r(5) AS Pt
ERASE r
PRINT UBOUND(r)
PRINT LBOUND(r)
d = 1
PRINT UBOUND(r, d)
REDIM r(2 TO 4) AS Pt
r(4).x = 7
PRINT LBOUND(r); UBOUND(r); r(4).x
EraseParam r()
PRINT UBOUND(r)
END
trouble:
PRINT "error"; ERR
RESUME NEXT
SUB EraseParam (p() AS Pt)
  ERASE p
  PRINT UBOUND(p)
END SUB
