' Under OPTION _EXPLICIT every statement's names must be declared, not only PRINT's and LET's
OPTION _EXPLICIT
DIM ok AS INTEGER
COLOR zz
LOCATE yy, 1
SOUND f, 1
LINE INPUT a$
ERROR e
RANDOMIZE s
POKE p, 1
WIDTH w
GET #1, r
LPRINT v
OPEN n$ FOR INPUT AS #1
PRINT #fh, ok
CIRCLE (cx, 5), ok
