' CLS 0 clears everything, CLS 1 the graphics viewport of VIEW, CLS 2 the rows of VIEW PRINT,
' and CLS without a mode the graphics viewport while VIEW has set one
ON ERROR GOTO refused
SCREEN 13
LINE (0, 0)-(319, 199), 1, BF
VIEW (10, 10)-(20, 20)
CLS 0
VIEW
wiped = POINT(5, 5)
LINE (0, 0)-(319, 199), 1, BF
FOR r = 1 TO 8: LOCATE r, 1: PRINT "row"; r: NEXT
VIEW PRINT 3 TO 6
VIEW (200, 20)-(299, 119), 4
CLS 1
PSET (10, 60), 14
CLS 2
PRINT "in view"; CSRLIN
VIEW (20, 140)-(99, 189), 2
CLS
VIEW
outside = POINT(19, 139): inside = POINT(20, 140)
LINE (100, 190)-(110, 199), 3, BF
VIEW PRINT
CLS 3
PRINT wiped; outside; inside
END

refused:
PRINT "error"; ERR
RESUME NEXT
