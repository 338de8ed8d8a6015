' Another module's REDIM gives a COMMON array and an array given whole another number of
' dimensions: the main program's references of the old shape are Subscript out of range.
DECLARE SUB Flatten (b() AS LONG)
DECLARE SUB Squash ()
COMMON SHARED m() AS LONG
ON ERROR GOTO trouble
DIM m(5, 5) AS LONG
DIM k(5000) AS LONG
Squash
m(5, 5) = -77
PRINT k(4004); UBOUND(m)
REDIM g(5, 5) AS LONG
Flatten g()
g(5, 5) = -77
PRINT UBOUND(g)
END
trouble:
PRINT "error"; ERR
RESUME NEXT
