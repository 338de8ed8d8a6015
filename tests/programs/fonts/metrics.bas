' Font handles and sizes: the built-in cell fonts, loaded TrueType fonts and their failures
CONST SANSFILE = "Z:\usr\share\fonts\truetype\dejavu\DejaVuSans.ttf"
CONST MONOFILE = "Z:\usr\share\fonts\truetype\dejavu\DejaVuSansMono.ttf"
ON ERROR GOTO trap
PRINT "text screen:"; _FONT; _FONTWIDTH; _FONTHEIGHT; _PRINTWIDTH("abc"); _PRINTMODE
PRINT "cells of SCREEN 0:";: _FONT 8: PRINT
_FONT 16
SCREEN 12
PRINT "screen 12:"; _FONT; _FONTWIDTH; _FONTHEIGHT; _PRINTMODE
FOR i = 1 TO 6
    READ h
    PRINT "built-in"; h; _FONTWIDTH(h); _FONTHEIGHT(h);
    _FONT h
    PRINT _FONT; _PRINTWIDTH("Hello")
NEXT
DATA 8, 9, 14, 15, 16, 17
_FONT 16
missing& = _LOADFONT("Z:\no\such\font.ttf", 16)
notfont& = _LOADFONT("metrics.bas", 16)
PRINT "missing:"; missing&; "not a font:"; notfont&
sans& = _LOADFONT(SANSFILE, 20)
mono& = _LOADFONT(MONOFILE, 20)
fixed& = _LOADFONT(SANSFILE, 20, "monospace")
PRINT "handles above the built-ins:"; sans& > 17; mono& > sans&; fixed& > mono&
PRINT "sans:"; _FONTWIDTH(sans&); _FONTHEIGHT(sans&)
PRINT "mono:"; _FONTWIDTH(mono&); _FONTHEIGHT(mono&)
PRINT "sans monospace:"; _FONTWIDTH(fixed&); _FONTHEIGHT(fixed&)
img& = _NEWIMAGE(100, 50, 32)
_FONT sans&, img&
PRINT "proportional:"; _PRINTWIDTH("iiii", img&); _PRINTWIDTH("WWWW", img&); _PRINTWIDTH("", img&)
_FONT mono&, img&
PRINT "monospaced:"; _PRINTWIDTH("iiii", img&); _PRINTWIDTH("WWWW", img&)
PRINT "screen keeps:"; _FONT; "image has:"; _FONT(img&) = mono&
_PRINTMODE _KEEPBACKGROUND
PRINT "modes:"; _PRINTMODE; _PRINTMODE(img&);
_PRINTMODE _ONLYBACKGROUND, img&
PRINT _PRINTMODE(img&); _KEEPBACKGROUND; _ONLYBACKGROUND; _FILLBACKGROUND
_PRINTMODE _FILLBACKGROUND
PRINT "free a font in use:";: _FREEFONT mono&: PRINT
PRINT "no such font:";: _FONT 99: PRINT
PRINT "no font 10:";: _FONT 10: PRINT
PRINT "no print mode 4:";: _PRINTMODE 4: PRINT
PRINT "width of no font:";: w = _FONTWIDTH(12): PRINT
PRINT "size 0:";: bad& = _LOADFONT(SANSFILE, 0): PRINT
PRINT "unknown style:";: bad& = _LOADFONT(SANSFILE, 12, "bold, wavy"): PRINT
PRINT "free once unused:";: _FONT 16, img&: _FREEFONT mono&: PRINT
PRINT "free twice:";: _FREEFONT mono&: PRINT
PRINT "free a built-in:";: _FREEFONT 16: PRINT
ok& = _LOADFONT(SANSFILE, 12, "Bold,italic underline DONTBLEND")
PRINT "styles load:"; ok& > 0
END
trap:
PRINT " error"; ERR;
RESUME NEXT
