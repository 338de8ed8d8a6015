' A REDIM that fails for lack of memory leaves the array as it was; a later subscript beyond its
' bounds is Subscript out of range, never an access to memory that was not allocated.
REDIM y(1 TO 5, 1 TO 5) AS DOUBLE
y(5, 5) = 3
ON ERROR RESUME NEXT
REDIM y(1 TO 70000, 1 TO 70000) AS DOUBLE
PRINT ERR; UBOUND(y, 1); UBOUND(y, 2); y(5, 5)
n& = 70000
REDIM y(1 TO n&, 1 TO n&) AS DOUBLE
PRINT ERR; UBOUND(y, 1); y(5, 5)
ON ERROR GOTO 0
y(70000, 70000) = 5
PRINT "not reached"
