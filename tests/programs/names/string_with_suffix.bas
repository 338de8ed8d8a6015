' STRING with a number's suffix is no name and no function: one error at its place each.
DIM x AS INTEGER
PRINT 1
x = string%(3, 65)
PRINT x; string!(2, "a")
