' An array too large to exist is Out of memory, not a small block that is then overrun.
n = 2000000000
DIM A(n, n)
PRINT "not reached"
