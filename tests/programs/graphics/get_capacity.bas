' A block larger than its array is refused instead of written past the array's end
SCREEN 12
DIM small(10), after(10)
after(0) = 42
GET (0, 0)-(3, 3), small
PRINT "a small block fits"
GET (0, 0)-(639, 479), small
PRINT "not reached"
