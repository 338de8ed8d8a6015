' Fonts in a 256-colour page: the wide cell fonts, _KEEPBACKGROUND with a cell font, and a
' TrueType font whose edges are one colour or the other
SCREEN 13
LINE (0, 0)-(319, 199), 1, BF
LINE (0, 0)-(319, 199), 4
COLOR 14
_FONT 17: PRINT "Wide 17"
_FONT 15: PRINT "Wide 15"
_FONT 9: PRINT "Wide 9"
_FONT 8
_PRINTMODE _KEEPBACKGROUND
PRINT "Keep in 8"
_PRINTMODE _FILLBACKGROUND
f& = _LOADFONT("Z:\usr\share\fonts\truetype\dejavu\DejaVuSerif.ttf", 16)
_FONT f&
COLOR 15
PRINT "Serif"; _FONTHEIGHT; _FONTWIDTH
LOCATE 10, 4: PRINT "at 10,4"
_PRINTSTRING (180, 150), "Thresholded"
