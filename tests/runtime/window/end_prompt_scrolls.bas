' The end's prompt takes the screen's last line; the program's text there moves up a line first
FOR i = 1 TO 23: PRINT i: NEXT
LOCATE 25, 1: PRINT "last line";
END
