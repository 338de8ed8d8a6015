' LBOUND and UBOUND of a dimension worked out while the program runs: its bound, or
' Subscript out of range for a dimension the array does not have.
DIM m(1 TO 3, -2 TO 5), v(7)
REDIM z(2 TO 4, 6, 1 TO 9)
ON ERROR GOTO h
FOR d = 1 TO 2: PRINT LBOUND(m, d); UBOUND(m, d): NEXT
FOR d% = 1 TO 3: PRINT LBOUND(z, d%); UBOUND(z, d%): NEXT
d = 1.6: PRINT UBOUND(m, d)
d = 3: PRINT "m"; UBOUND(m, d)
d = 0: PRINT "m"; LBOUND(m, d)
d = -1: PRINT "v"; UBOUND(v, d)
d = 2: PRINT "v"; LBOUND(v, d)
d = 40000: PRINT "v"; LBOUND(v, d)
REDIM z(5 TO 6)
d = 1: PRINT LBOUND(z, d); UBOUND(z, d)
d = 2: PRINT "z"; UBOUND(z, d)
Bounds m()
Bounds v()
END
h: PRINT "error"; ERR: RESUME NEXT

SUB Bounds (a())
  FOR d = 1 TO 3: PRINT "p"; LBOUND(a, d); UBOUND(a, d): NEXT
END SUB
