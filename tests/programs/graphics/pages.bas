' Pages of SCREEN 7: drawing on a hidden page, PCOPY, and a visual page switch
SCREEN 7, , 1, 0
CIRCLE (160, 100), 50, 14
PAINT (160, 100), 4, 14
PCOPY 1, 0
SCREEN 7, , 2, 0
LINE (0, 0)-(319, 199), 2, B
SCREEN 7, , 0, 0
LINE (10, 10)-(100, 10), 15
a = POINT(160, 100)
SCREEN 7, , 2, 2
b = POINT(160, 100)
PCOPY 2, 3
SCREEN 7, , 3, 0
c = POINT(0, 0)
LOCATE 1, 1: PRINT a; b; c
