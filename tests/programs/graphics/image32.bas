' A 32-bit screen: _RGB32 colours, a loaded PNG scaled by _PUTIMAGE, images as drawing targets
SCREEN _NEWIMAGE(160, 120, 32)
CLS
LINE (0, 0)-(159, 119), _RGB32(40, 40, 80), BF
img& = _LOADIMAGE("include/quad.png")
_PUTIMAGE (10, 10)-(49, 49), img&
_PUTIMAGE (60, 10), img&
_PUTIMAGE (109, 10)-(70, 49), img&
off& = _NEWIMAGE(20, 20, 32)
_DEST off&
LINE (0, 0)-(19, 19), _RGB32(255, 128, 0), BF
CIRCLE (10, 10), 8, _RGB32(0, 0, 0)
_DEST 0
_PUTIMAGE (120, 60)-(159, 99), off&
PSET (5, 100), _RGB32(255, 255, 255)
w = _WIDTH: h = _HEIGHT: iw = _WIDTH(img&): ok = img& < -1
p$ = HEX$(POINT(5, 100)): r = _RED32(POINT(20, 20)): g = _GREEN32(POINT(40, 20)): none = _LOADIMAGE("none.png")
LOCATE 4, 1
PRINT w; h; iw; ok
PRINT p$
PRINT r; g; none
PRINT HEX$(_RGBA32(1, 2, 3, 4)); _BLUE32(_RGB32(1, 2, 3)); _ALPHA32(_RGBA32(1, 2, 3, 4));
