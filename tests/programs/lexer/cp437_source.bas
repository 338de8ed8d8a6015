' A code page 437 source: its bytes stay as they are, even where two of them look like UTF-8
t$ = "Ï€°±²"
READ d$
DATA "ÛÏ€Û"
PRINT LEN(t$); LEN(d$);
FOR i = 1 TO LEN(d$): PRINT ASC(MID$(d$, i, 1));: NEXT
PRINT
PRINT t$
