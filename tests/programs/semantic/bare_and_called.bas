' Extension functions written bare and with an argument in one program: both forms give
' their values
img& = _NEWIMAGE(120, 40, 32)
PRINT _FONTWIDTH; _FONTHEIGHT; _WIDTH; _HEIGHT
PRINT _FONTWIDTH(8); _FONTHEIGHT(8); _FONTWIDTH(16); _FONTHEIGHT(16)
PRINT _WIDTH(img&); _HEIGHT(img&)
