' A GET that the file's ACCESS WRITE refuses (Permission denied) reads nothing: strings,
' numbers, STRING * n, records, an element of an array of records and the FIELD variables of a
' RANDOM file keep what they held, and the file keeps its place.
TYPE rec
  k AS STRING * 3
  n AS INTEGER
  d AS DOUBLE
END TYPE
DIM r AS rec, rs(2) AS rec, f AS STRING * 4
ON ERROR GOTO refused
OPEN "g.dat" FOR BINARY AS #1
PUT #1, 1, "abcdefghijklmnopqrstuvwxyz"
CLOSE #1
OPEN "g.dat" FOR BINARY ACCESS WRITE AS #1
a$ = "keep": i% = 7: l& = 70000: s! = 1.5: d# = 2.25: f = "fixd"
r.k = "rec": r.n = 9: r.d = 3.5: rs(1).k = "arr": rs(1).n = 4: rs(1).d = .5
GET #1, 1, a$
GET #1, 1, i%
GET #1, 1, l&
GET #1, 1, s!
GET #1, 1, d#
GET #1, 1, f
GET #1, 1, r
GET #1, 1, rs(1)
CLOSE #1
PRINT a$; i%; l&; s!; d#; " "; f; " "; r.k; r.n; r.d; " "; rs(1).k; rs(1).n; rs(1).d

OPEN "h.dat" FOR RANDOM AS #2 LEN = 16
FIELD #2, 4 AS w$, 4 AS z$
LSET w$ = "wwww": LSET z$ = "zzzz"
PUT #2, 1
CLOSE #2
OPEN "h.dat" FOR RANDOM ACCESS WRITE AS #2 LEN = 16
FIELD #2, 4 AS w$, 4 AS z$
LSET w$ = "keep": LSET z$ = "this"
GET #2, 3
GET #2, 3, r
GET #2, 3, a$
PRINT w$; z$; " "; r.k; r.n; r.d; " "; a$; LOC(2); SEEK(2)
CLOSE #2
END

refused:
PRINT "error"; ERR; "in line"; ERL
RESUME NEXT
