' CLS takes the modes 0, 1 and 2, or none; any other mode, -1 too, is Illegal function call.
ON ERROR GOTO h
FOR m = -2 TO 3
    PRINT m;
    CLS m
    PRINT "cleared"
NEXT
CLS
CLS , 1
PRINT "done"
END
h: PRINT "error"; ERR: RESUME NEXT
