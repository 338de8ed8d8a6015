' A STATIC array keeps its block: REDIM cannot resize it.
STATIC S(5)
REDIM S(9)
