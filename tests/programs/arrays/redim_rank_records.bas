' Arrays of records and of STRING * n that a procedure's REDIM gives one dimension where the
' caller's references have two: those references are Subscript out of range, never a write into
' the array that follows; so too when the REDIM is made by a FUNCTION the statement calls.
DECLARE SUB FlattenRecords (p() AS Pt)
DECLARE SUB FlattenFixed (p() AS STRING * 4)
DECLARE FUNCTION Spread& (b() AS LONG)
TYPE Pt
  x AS LONG
  y AS LONG
END TYPE
ON ERROR GOTO trouble
REDIM r(5, 5) AS Pt
DIM k(5000) AS LONG
FlattenRecords r()
r(5, 5).x = -77
PRINT k(4004); UBOUND(r)
REDIM f(5, 5) AS STRING * 4
DIM z(5000) AS STRING * 4
FlattenFixed f()
f(5, 5) = "boom"
PRINT "["; z(4004); "]"; UBOUND(f)
REDIM q(5, 5) AS LONG
q(5, Spread&(q())) = -77
PRINT k(4004); UBOUND(q)
REDIM w(5, 5) AS LONG
w(5, 5) = Spread&(w())
PRINT k(4004); UBOUND(w)
REDIM v(5, 5) AS LONG
PRINT v(5, Spread&(v()))
PRINT UBOUND(v)
END
trouble:
PRINT "error"; ERR
RESUME NEXT
SUB FlattenRecords (p() AS Pt)
  REDIM p(1000) AS Pt
END SUB
SUB FlattenFixed (p() AS STRING * 4)
  REDIM p(1000) AS STRING * 4
END SUB
FUNCTION Spread& (b() AS LONG)
  REDIM b(1000) AS LONG
  Spread& = 5
END FUNCTION
