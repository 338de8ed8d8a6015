' DATA counts wherever it stands: after the ELSE of a one-line IF, after its THEN, in a block.
p% = 1
IF p% = 0 THEN PRINT "zero" ELSE DATA 7, 8
IF p% = 1 THEN DATA "then"
FOR i = 1 TO 2
    DATA 9
NEXT
here:
DATA 10
READ a, b, c$, d, e
PRINT a; b; c$; d; e
RESTORE here
READ f
PRINT f
