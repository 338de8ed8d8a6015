' SCREEN 13 in the program window: the window shows, and the dump holds, the graphics page
SCREEN 13
LINE (0, 0)-(319, 199), 1, BF
CIRCLE (160, 100), 80, 14
PAINT (160, 100), 4, 14
COLOR 15
LOCATE 13, 16: PRINT "WINDOW"
SYSTEM
