' _SCREENIMAGE: an opaque 32-bit image of the desktop (1024 x 768 under the test display) that
' a program can draw on, read and free
img& = _SCREENIMAGE
PRINT img& < -1; _WIDTH(img&); _HEIGHT(img&)
_DEST img&
PSET (0, 0), _RGB32(1, 2, 3)
_DEST 0
_SOURCE img&
PRINT HEX$(POINT(0, 0)); _ALPHA32(POINT(700, 500))
_SOURCE 0
_FREEIMAGE img&
