' TrueType text on a 32-bit screen: PRINT and _PRINTSTRING in each print mode, edges blended
' into what is below; a monospaced font keeps LOCATE's columns; a font in every style
SCREEN _NEWIMAGE(240, 120, 32)
sans& = _LOADFONT("Z:\usr\share\fonts\truetype\dejavu\DejaVuSans.ttf", 18)
mono& = _LOADFONT("Z:\usr\share\fonts\truetype\dejavu\DejaVuSansMono.ttf", 14)
LINE (0, 0)-(239, 119), _RGB32(0, 64, 0), BF
LINE (0, 0)-(239, 119), _RGB32(255, 64, 64)
COLOR _RGB32(255, 255, 0), _RGB32(0, 0, 160)
_FONT sans&
PRINT "Fill: Wg"
_PRINTMODE _KEEPBACKGROUND
PRINT "Keep: Wg"
_PRINTMODE _ONLYBACKGROUND
PRINT "Only: Wg"
_PRINTMODE _FILLBACKGROUND
_FONT mono&
LOCATE 6, 3: PRINT "col3"
LOCATE 7, 3: PRINT "WWWW"
COLOR _RGBA32(255, 255, 255, 128)
_PRINTMODE _KEEPBACKGROUND
_PRINTSTRING (120, 60), "half"
_FONT sans&
_PRINTSTRING (120, 80), "sans " + STR$(CSRLIN)
styled& = _LOADFONT("Z:\usr\share\fonts\truetype\dejavu\DejaVuSans.ttf", 16, "bold, italic underline dontblend")
_FONT styled&
COLOR _RGB32(255, 255, 255)
_PRINTSTRING (4, 100), "Styled Wg"
