' The MID$ statement changes an array element or a record field in place; a negative length is
' an illegal function call, in the statement as in the function.
TYPE Row
  s AS STRING * 6
  t AS STRING
END TYPE
DIM map$(2), r(1) AS Row, one AS Row
map$(1) = "......"
MID$(map$(1), 3, 1) = "#"
PRINT map$(1)
r(1).s = "abcdef": r(1).t = "uvwxyz"
MID$(r(1).s, 3) = "ZZ"
MID$(r(1).t, 5, 9) = "12345"
PRINT r(1).s; " "; r(1).t
one.s = "qwerty": MID$(one.s, 1, 2) = "QW": PRINT one.s
ON ERROR GOTO Bad
a$ = "hello"
b$ = MID$(a$, 2, -1)
MID$(a$, 2, -1) = "X"
PRINT a$; " ["; MID$(a$, 2, 0); "] "; MID$(a$, 2)
END

Bad:
PRINT "Illegal function call:"; ERR
RESUME NEXT
