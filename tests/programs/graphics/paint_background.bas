' PAINT's fourth argument, the background tile, is taken after a tile and after a colour; the
' fill goes over a line inside the box, up to the border.
SCREEN 13
LINE (10, 10)-(40, 30), 4, B
LINE (11, 20)-(39, 20), 2
PAINT (20, 15), STRING$(8, 2), 4, CHR$(0)
PRINT POINT(20, 15); POINT(20, 20); POINT(10, 10); POINT(5, 5)
PAINT (20, 25), 5, 4, CHR$(0)
PRINT POINT(20, 15)
