' $DYNAMIC arrays, REDIM and REDIM PRESERVE (grow and shrink, also in a leading dimension), ERASE.
' $DYNAMIC
DIM D(5)
D(5) = 55
REDIM D(8)
PRINT D(5); UBOUND(D)
FOR i = 0 TO 8: D(i) = i: NEXT
REDIM PRESERVE D(12)
PRINT D(8); D(12); UBOUND(D)
REDIM PRESERVE D(3)
PRINT D(0); D(3); UBOUND(D)
REDIM PRESERVE D(1 TO 3)
PRINT D(1); D(3); LBOUND(D)
' The first dimension grows: every row keeps its elements.
REDIM G(1, 2)
FOR r = 0 TO 1: FOR c = 0 TO 2: G(r, c) = r * 10 + c: NEXT: NEXT
REDIM PRESERVE G(3, 3)
PRINT G(0, 0); G(0, 2); G(1, 0); G(1, 2); G(2, 2); G(3, 3); G(1, 3)
REDIM PRESERVE G(0, 1)
PRINT G(0, 0); G(0, 1); UBOUND(G, 1); UBOUND(G, 2)
n = 4
REDIM S$(n)
S$(4) = "four"
REDIM PRESERVE S$(n * 2)
PRINT S$(4); UBOUND(S$)
REDIM R(5 TO 10)
PRINT LBOUND(R); UBOUND(R)
ERASE S$
REDIM S$(2)
PRINT "["; S$(2); "]"; UBOUND(S$)
' $STATIC
DIM T%(3), U&(2, 1), F$(1)
T%(0) = -1: T%(3) = 32000: U&(2, 1) = 123456789: F$(1) = "gone"
ERASE T%, U&, F$
PRINT T%(0); T%(3); U&(2, 1); "["; F$(1); "]"
DIM H(2000)
H(2000) = 3
ERASE H
PRINT H(2000); UBOUND(H)
