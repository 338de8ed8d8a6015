' A UTF-8 source: characters code page 437 has become its bytes
t$ = "π═░é"
READ d$
DATA "█π█"
PRINT LEN(t$); LEN(d$);
FOR i = 1 TO LEN(t$): PRINT ASC(MID$(t$, i, 1));: NEXT
PRINT
PRINT d$
