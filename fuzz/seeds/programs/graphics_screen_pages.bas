' SCREEN with the mode left out keeps the mode and changes only the pages given.
SCREEN 7
PSET (5, 5), 3
SCREEN , , 1, 0
PSET (5, 5), 12
a$ = STR$(POINT(5, 5))
SCREEN , , 0
a$ = a$ + STR$(POINT(5, 5))
SCREEN , 0, 1
a$ = a$ + STR$(POINT(5, 5)) + STR$(POINT(319, 199))
SCREEN 0
PRINT a$
