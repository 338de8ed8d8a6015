' _PRINTSTRING puts text at a pixel position without moving the text cursor
SCREEN 13
LINE (0, 0)-(319, 199), 1, BF
COLOR 14
_PRINTSTRING (3, 5), "AT 3,5"
img& = _NEWIMAGE(64, 16, 13)
_PRINTSTRING (0, 4), "IMAGE", img&
_PUTIMAGE (100, 100), img&
r = CSRLIN: c = POS(0)
LOCATE 20, 1: PRINT r; c
