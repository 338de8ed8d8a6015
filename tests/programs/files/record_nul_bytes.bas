' A STRING * n field keeps every byte, CHR$(0) among them, through PUT and GET of its record
' and LSET of one record to another, as a plain STRING * n variable does.
TYPE rec
  k AS STRING * 2
  t AS STRING * 4
  n AS INTEGER
END TYPE
TYPE big
  k AS STRING * 2
  t AS STRING * 6
END TYPE
DIM r AS rec, s AS rec, b AS big, rs(1) AS rec
r.k = MKI$(256): r.t = "a" + CHR$(0) + "b" + CHR$(0): r.n = 3
OPEN "zeros.dat" FOR RANDOM AS #1 LEN = 8
PUT #1, 1, r
rs(1) = r
PUT #1, 2, rs(1)
GET #1, 1, s
GET #1, 2, rs(0)
CLOSE #1
PRINT CVI(s.k); s.n; LEN(s.t); ASC(MID$(s.t, 2, 1)); ASC(MID$(s.t, 3, 1)); ASC(MID$(s.t, 4, 1))
PRINT CVI(rs(0).k); rs(0).n; ASC(MID$(rs(0).t, 4, 1))
LSET b = r
PRINT CVI(b.k); ASC(MID$(b.t, 2, 1)); ASC(MID$(b.t, 4, 1)); ASC(MID$(b.t, 5, 1)); ASC(MID$(b.t, 6, 1))
LSET rs(1) = b
PRINT CVI(rs(1).k); ASC(MID$(rs(1).t, 2, 1)); ASC(MID$(rs(1).t, 4, 1)); rs(1).n
OPEN "zeros.dat" FOR BINARY AS #1
x$ = SPACE$(8): GET #1, 1, x$
CLOSE #1
FOR i = 1 TO 8: PRINT ASC(MID$(x$, i, 1));: NEXT: PRINT
