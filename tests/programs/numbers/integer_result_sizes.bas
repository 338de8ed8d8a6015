' LEN of a number gives its type's size: CINT and whole arithmetic on INTEGERs give an INTEGER
' (2 bytes) even where the value is carried wider; CLNG and a LONG operand give a LONG. HEX$ and
' OCT$ show such a result (negated or through ABS too) 16 bits wide, or 32 when it needs more.
a% = 3: b% = -4: x = 2.6: l& = 5
PRINT LEN(CINT(x)); LEN(CINT(x) + 1); LEN(a% + b%); LEN(a% * b% - 1); LEN(-(a% + b%)); LEN((a% + b%) \ 2); LEN(a% AND b%); LEN(a% = b%)
PRINT LEN(CLNG(x)); LEN(a% + l&); LEN(CSNG(x)); LEN(CDBL(x)); LEN(a% / b%); LEN(CINT(x) + 1.5)
PRINT LEN(-CINT(x)); LEN(-a%); LEN(ABS(a% * b%)); LEN(ABS(b%)); LEN(-ABS(CINT(x))); LEN(NOT CINT(x))
PRINT HEX$(-CINT(x)); " "; HEX$(ABS(a% * b%)); " "; HEX$(-a%); " "; OCT$(-CINT(x))
PRINT HEX$(a% + b%); " "; HEX$(a% * 1000 * b% * 10); " "; OCT$(b% * 2)
c% = 32767
PRINT c% + 1; LEN(c% + 1)
PRINT CINT(40000.4)
