' Each form of RESUME, with ERR and ERL read inside the handler.
ON ERROR GOTO Handler
z = 0
10 x = 1 / z
PRINT "after 10, x ="; x
d = 0
20 y = 10 / d
PRINT "after 20, y ="; y
30 ERROR 5
PRINT "skipped by RESUME 40"
40 PRINT "at 40"
q% = 0
50 w% = 7 \ q%
PRINT "after 50, w% ="; w%; "ERR ="; ERR
END

Handler:
PRINT "error"; ERR; "in line"; ERL
IF ERL = 10 THEN RESUME NEXT
IF ERL = 20 THEN d = 2: RESUME
IF ERL = 30 THEN RESUME 40
q% = 7
RESUME 0
