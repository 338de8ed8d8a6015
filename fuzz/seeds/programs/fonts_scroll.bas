' PRINT past the last row of a TrueType font scrolls by the font's lines; the rows left below
' the last whole line stay as they were
SCREEN 13
LINE (0, 190)-(319, 199), 4, BF
f& = _LOADFONT("Z:\usr\share\fonts\truetype\dejavu\DejaVuSans.ttf", 18)
_FONT f&
FOR i = 1 TO 14
    PRINT "line"; i; "of 14, in"; INT(200 / 18); "rows"
NEXT
PRINT "last";
