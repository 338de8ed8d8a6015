' WIDTH in SCREEN 12: 80 x 60 text in 8 x 8 cells and back to 80 x 30, each clearing the
' screen; sizes the mode does not have are refused
ON ERROR GOTO refused
SCREEN 12
WIDTH 80, 60
WIDTH 80, 30
LOCATE 31, 1
LINE (0, 0)-(639, 479), 4, BF
WIDTH 80, 60
LOCATE 60, 1: PRINT "row 60 of 60; ";
LOCATE 1, 1: PRINT "8 x 8 cells"; POINT(620, 300); CSRLIN
WIDTH 40
WIDTH 80, 43
WIDTH , 25
LOCATE 59, 40: PRINT CSRLIN
END

refused:
PRINT "error"; ERR
RESUME NEXT
