' An array that a REDIM elsewhere gives another number of dimensions has that number: references
' of its old shape, and its bounds of a dimension it no longer has, are Subscript out of range,
' never a read or write past its new block. So through a procedure's array parameter, a FUNCTION
' called by a subscript, a second parameter naming the same array, a procedure sharing an array
' whose number the main program changes itself, and a REDIM in a loop.
DECLARE SUB Flatten (b() AS LONG)
DECLARE SUB Regrid (b() AS LONG)
DECLARE SUB Both (a() AS LONG, b() AS LONG)
DECLARE SUB FlattenText (t() AS STRING)
DECLARE FUNCTION Spread& (b() AS LONG)
DECLARE SUB Reshape ()
ON ERROR GOTO trouble
REDIM m(5, 5) AS LONG
DIM k(5000) AS LONG
Flatten m()
m(5, 5) = -77
PRINT k(4004); UBOUND(m)
PRINT UBOUND(m, 2)
n = 2
PRINT UBOUND(m, n)
Regrid m()
PRINT m(7, 7); UBOUND(m, 2)
m(Spread&(m()), 5) = -77
PRINT k(4004); UBOUND(m)
REDIM m(5, 5) AS LONG
Both m(), m()
PRINT UBOUND(m)
REDIM t$(3, 3)
DIM u$(40)
FlattenText t$()
t$(3, 3) = "x"
PRINT "["; u$(15); "]"; UBOUND(t$)
REDIM SHARED h(2) AS LONG
REDIM h(5, 5) AS LONG
Reshape
h(5, 5) = -77
PRINT UBOUND(h)
REDIM g(5, 5) AS LONG
FOR i = 1 TO 2
  g(5, 5) = -77
  REDIM g(10) AS LONG
NEXT
PRINT k(4004); g(10)
END
trouble:
PRINT "error"; ERR
RESUME NEXT
SUB Flatten (b() AS LONG)
  REDIM b(1000)
END SUB
SUB Regrid (b() AS LONG)
  REDIM b(7, 7)
  b(7, 7) = 49
END SUB
SUB Both (a() AS LONG, b() AS LONG)
  REDIM a(100)
  b(5, 5) = -77
END SUB
SUB FlattenText (t() AS STRING)
  REDIM t(5)
END SUB
FUNCTION Spread& (b() AS LONG)
  REDIM b(1000)
  Spread& = 5
END FUNCTION
SUB Reshape
  REDIM h(1000) AS LONG
END SUB
