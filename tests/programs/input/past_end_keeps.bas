' Input that ends (error 62) stores nothing: every variable of the statement keeps its value,
' strings as numbers, STRING * n places and array elements too, from the keyboard (standard
' input here) and from a file, under a handler and under ON ERROR RESUME NEXT.
DIM f AS STRING * 4, fa(2) AS STRING * 3, s$(2)
ON ERROR GOTO h
a$ = "old": n = 7: l$ = "keep": f = "fixd": fa(1) = "abc": s$(1) = "el"
INPUT a$, n
PRINT a$; n
INPUT a$, n, f, fa(1), s$(1)
PRINT a$; n; f; fa(1); s$(1)
LINE INPUT l$
LINE INPUT f
LINE INPUT fa(1)
LINE INPUT s$(1)
PRINT l$; f; fa(1); s$(1)
OPEN "past.txt" FOR OUTPUT AS #1: PRINT #1, "one, 5": CLOSE #1
OPEN "past.txt" FOR INPUT AS #1
INPUT #1, a$, n, l$
PRINT a$; n; l$
INPUT #1, a$
PRINT a$
LINE INPUT #1, l$
PRINT l$
LINE INPUT #1, fa(1)
PRINT fa(1)
ON ERROR RESUME NEXT
INPUT #1, f, s$(1)
LINE INPUT #1, l$
LINE INPUT a$
PRINT f; s$(1); l$; a$
CLOSE #1
KILL "past.txt"
END
h: PRINT "error"; ERR: RESUME NEXT
