' Text in SCREEN 12 scrolls the graphics page with it; CLS clears both
SCREEN 12
LINE (0, 0)-(639, 479), 4, BF
CLS
CIRCLE (320, 240), 100, 2
FOR i = 1 TO 40
    COLOR i MOD 15 + 1
    PRINT "line"; i
NEXT
