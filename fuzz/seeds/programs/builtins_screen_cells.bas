' SCREEN(row, column[, flag]) reads the text screen; a cell outside it is an error.
CLS
LOCATE 3, 5: PRINT "Hi";
PRINT SCREEN(3, 5); SCREEN(3, 6); SCREEN(3, 5, 1)
PRINT SCREEN(30, 1)
