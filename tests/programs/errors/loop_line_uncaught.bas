' An error no handler takes names the numbered line of the failing statement after NEXT has
' come back into the middle of that line.
PRINT "x"
10 FOR j = 1 TO 2: PRINT j: IF j = 2 THEN x = 1 / 0
20 NEXT j
