' Sprites built element by element, as games store them in DATA: through GET and PUT an INTEGER
' element is one 16-bit word of the image (t%(0) the width in bits, t%(1) the height), a LONG
' or SINGLE element 4 bytes, a DOUBLE 8.
SCREEN 13
DIM t%(9)
t%(0) = 32: t%(1) = 4
FOR i = 2 TO 9: READ t%(i): NEXT
DATA &H0201, &H0403, &H0605, &H0807, &H0A09, &H0C0B, &H0E0D, &H100F
PUT (131, 60), t%, PSET
p$ = ""
FOR y = 60 TO 63: FOR x = 131 TO 134: p$ = p$ + STR$(POINT(x, y)): NEXT: NEXT
DIM u%(10)
GET (131, 60)-(134, 63), u%
DIM l&(4)
GET (131, 60)-(134, 63), l&
DIM d#(2)
GET (131, 60)-(134, 63), d#
PUT (0, 0), d#, PSET
q$ = STR$(POINT(0, 0)) + STR$(POINT(3, 3))
' the last element keeps the bytes the block leaves of it: a 1 x 1 block takes 5 bytes
DIM w%(2)
w%(2) = &H7F7F
GET (131, 60)-(131, 60), w%
' 16 colours: each row is one byte per bit plane, blue first
SCREEN 12
DIM e%(3)
e%(0) = 8: e%(1) = 1: e%(2) = &HF0F: e%(3) = &HFF00
PUT (10, 10), e%, PSET
r$ = ""
FOR x = 10 TO 17: r$ = r$ + STR$(POINT(x, 10)): NEXT
SCREEN 0
PRINT p$
PRINT u%(0); u%(1); HEX$(u%(2)); " "; HEX$(u%(9))
PRINT l&(0); HEX$(l&(1))
PRINT q$
PRINT w%(0); w%(1); " "; HEX$(w%(2))
PRINT r$
