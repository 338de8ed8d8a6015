' An array used first (and only) inside any statement is made as a use in PRINT makes it: 0 to 10
DEF SEG
POKE 100 + p(3), 7
PRINT PEEK(100)
RANDOMIZE b(2)
PRINT UBOUND(p); UBOUND(b)
IF PEEK(100) = 0 THEN SOUND 100 + c(3), 1
IF PEEK(100) = 0 THEN CIRCLE (d(1), 5), 3
t(1) = 4
WIDTH 80 + w(2)
PRINT t(1) + w(2); UBOUND(c); UBOUND(d)
