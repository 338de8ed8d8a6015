' DEF SEG: the text screen at &HB800, the keyboard flags, a plain area, and offsets outside it
DEF SEG = &HB800
POKE 0, 65: POKE 1, &H1E
POKE 160, ASC("Z")
a = PEEK(0): b = PEEK(1): c = PEEK(160): d = PEEK(2)
PRINT a; b; c; d
DEF SEG = &H40
PRINT PEEK(&H17)
DEF SEG
POKE 100, 7
PRINT PEEK(100); PEEK(101)
DEF SEG = &HB800
POKE 4000, 1
