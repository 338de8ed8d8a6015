' A sprite sheet in one 2-D array: sprite k starts at s%(0, k), since the first subscript varies
' fastest, and a block stored near the end of a column runs on into the next.
SCREEN 13
DIM s%(74, 40)
LINE (0, 0)-(9, 9), 4, BF: PSET (1, 1), 14
GET (0, 0)-(9, 9), s%(0, 0)
LINE (0, 0)-(9, 9), 2, BF: PSET (2, 2), 9
GET (0, 0)-(9, 9), s%(0, 1)
LINE (0, 0)-(9, 9), 6, BF
GET (1, 1)-(10, 10), s%(74, 29)
CLS
PUT (100, 50), s%(0, 0), PSET
PUT (150, 50), s%(0, 1), PSET
PUT (200, 50), s%(74, 29), PSET
a$ = STR$(POINT(100, 50)) + STR$(POINT(101, 51)) + STR$(POINT(150, 50)) + STR$(POINT(152, 52))
a$ = a$ + STR$(POINT(200, 50)) + STR$(POINT(209, 59))
SCREEN 0
PRINT s%(0, 0); s%(1, 0); s%(0, 1); s%(1, 1); s%(74, 29); s%(0, 30)
PRINT a$
