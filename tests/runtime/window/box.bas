' LOCATE, COLOR (foreground, background, blinking) and box-drawing characters in the window
COLOR 14, 1
LOCATE 2, 3: PRINT "╔════════╗"
LOCATE 3, 3: PRINT "║ Hello  ║"
LOCATE 4, 3: PRINT "╚════════╝"
COLOR 28, 4
LOCATE 6, 5: PRINT "blink";
COLOR 7, 0
LOCATE 25, 75: PRINT "last";
SYSTEM
