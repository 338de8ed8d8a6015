' A program that keeps to the built-in cell fonts links no TrueType rasteriser
SCREEN 7
_FONT 9
PRINT _FONT; _FONTWIDTH; _PRINTWIDTH("forty")
