' A subscript below the lower bound of a heap array's second dimension is error 9.
DIM M(1 TO 40, 1 TO 40)
M(40, 40) = 1
PRINT "ok"
j = 0
PRINT M(1, j)
PRINT "not reached"
