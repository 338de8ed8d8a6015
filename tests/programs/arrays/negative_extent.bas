' An upper bound below the lower bound at run time is Subscript out of range.
n = -5
PRINT "before"
DIM A(n)
PRINT "not reached"
