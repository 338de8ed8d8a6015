' Arrays of every element type, with written bounds, negative bounds and 1 to 4 dimensions.
DIM I%(1 TO 3), L&(-2 TO 2), S!(3), D#(0 TO 2), T$(-1 TO 1), C@(2), B%%(2), Q&&(1)
DIM K(2) AS INTEGER, W(1) AS STRING * 3
FOR n = 1 TO 3: I%(n) = n * 1000: NEXT
FOR n = -2 TO 2: L&(n) = n * 100000: NEXT
S!(3) = 1.5: D#(2) = 1D+100 / 3: T$(-1) = "first": T$(1) = "last"
C@(2) = 12345.6789@: B%%(1) = 300: Q&&(1) = 9000000000000
K%(2) = 7: W(0) = "abcdef": W$(1) = "x"
PRINT I%(1); I%(3); L&(-2); L&(2); S!(3); S!(0); D#(2)
PRINT "["; T$(-1); T$(0); T$(1); "]"; C@(2); B%%(1); Q&&(1)
PRINT K(2); "["; W(0); "]["; W(1); "]"
PRINT LBOUND(I%); UBOUND(I%); LBOUND(L&); UBOUND(L&, 1); LBOUND(T$); UBOUND(T$)
DIM M(2, 3), N3(1 TO 2, 0 TO 1, -1 TO 0), P4(1, 1, 1, 2)
FOR a = 0 TO 2: FOR b = 0 TO 3: M(a, b) = a * 10 + b: NEXT: NEXT
N3(2, 1, -1) = 211: N3(1, 0, 0) = 100
P4(1, 0, 1, 2) = 42
PRINT M(0, 0); M(1, 2); M(2, 3); N3(2, 1, -1); N3(1, 0, 0); N3(1, 1, 0); P4(1, 0, 1, 2)
PRINT LBOUND(N3, 3); UBOUND(N3, 3); UBOUND(M, 2); LBOUND(P4, 4); UBOUND(P4, 4)
' A large array lives in a runtime block.
DIM Big&(-5000 TO 5000, 1)
Big&(-5000, 0) = 1: Big&(5000, 1) = 2
PRINT Big&(-5000, 0) + Big&(5000, 1); LBOUND(Big&); UBOUND(Big&)
