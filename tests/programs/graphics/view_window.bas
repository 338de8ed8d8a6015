' VIEW and WINDOW: mapping, clipping, PMAP and POINT
SCREEN 12
VIEW (100, 100)-(299, 199), 1, 15
WINDOW (-1, -1)-(1, 1)
LINE (-1, -1)-(1, 1), 14
CIRCLE (0, 0), 0.5, 10
PSET (0.5, 0.5), 12
a = PMAP(0, 0): b = PMAP(0, 1): c = PMAP(199, 2): d = PMAP(0, 3)
p = POINT(0.5, 0.5): q = POINT(0)
WINDOW SCREEN (0, 0)-(10, 10)
e = PMAP(10, 1)
WINDOW
VIEW SCREEN (400, 300)-(500, 400), , 13
LINE (0, 0)-(639, 479), 11
r = POINT(0, 0)
VIEW
s = POINT(0, 0)
LOCATE 1, 1: PRINT a; b; c; d; p; q; e; r; s
