' A CONST keeps its value: every statement that would store into it is refused, at the place
' where it names the constant, as an assignment is.
CONST c = 5, d = 6, c2$ = "k"
c = 6
INPUT c
INPUT #1, n, c
READ c
LINE INPUT c2$
FOR c = 1 TO 3
NEXT
SWAP c, d
GET #1, 1, c
LSET c2$ = "x"
RSET c2$ = "x"
MID$(c2$, 1) = "x"
LET d = 1
SUB inside
    INPUT c
    FIELD #1, 2 AS c2$
END SUB
DATA 1
