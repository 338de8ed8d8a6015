A$ = "hello world"
MID$(A$, 1, 5) = "HELLO"
PRINT A$
MID$(A$, 7) = "WORLD!!!"
PRINT A$
MID$(A$, 3, 1) = "xyz"
PRINT A$
B$ = A$
MID$(B$, 1) = "J"
PRINT A$; " "; B$: REM the copy changes alone
DIM F AS STRING * 6
F = "abcdef"
MID$(F, 2, 2) = "ZZ"
PRINT F
ON ERROR GOTO bad
C$ = "abc"
MID$(C$, 4) = "x"
MID$(C$, 0) = "x"
PRINT C$
END
bad: PRINT "error"; ERR: RESUME NEXT
