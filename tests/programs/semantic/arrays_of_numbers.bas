' Graphics GET and PUT and PALETTE USING copy the bytes of an array of numbers: a scalar, a
' string array or an array of records gives them none, and LBOUND wants an array.
TYPE pt
    x AS INTEGER
END TYPE
DIM img(100) AS INTEGER, names$(3), pts(3) AS pt, pal&(15)
SCREEN 13
GET (0, 0)-(3, 3), img
GET (0, 0)-(3, 3), n
PUT (0, 0), names$
PUT (0, 0), pts(0)
PALETTE USING pal&(0)
PALETTE USING 5
PRINT LBOUND(img); UBOUND(n)
