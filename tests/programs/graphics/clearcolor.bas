' _CLEARCOLOR: the clear colour of a 32-bit and of an indexed image is left out by _PUTIMAGE
' until _CLEARCOLOR _NONE takes it away again
ON ERROR GOTO refused
SCREEN _NEWIMAGE(64, 40, 32)
LINE (0, 0)-(63, 39), _RGB32(0, 128, 0), BF
spr& = _NEWIMAGE(12, 12, 32)
_DEST spr&
LINE (0, 0)-(11, 11), _RGB32(255, 0, 255), BF
CIRCLE (6, 6), 4, _RGB32(255, 255, 0)
_DEST 0
_CLEARCOLOR _RGB32(255, 0, 255), spr&
_PUTIMAGE (2, 2), spr&
_PUTIMAGE (16, 2)-(39, 25), spr&
_CLEARCOLOR _NONE, spr&
_PUTIMAGE (44, 2), spr&
pal& = _NEWIMAGE(10, 10, 13)
_DEST pal&
LINE (0, 0)-(9, 9), 4, BF
LINE (3, 3)-(6, 6), 14, BF
_CLEARCOLOR 4
_DEST 0
_PUTIMAGE (2, 26), pal&
kept~& = POINT(2, 2): seen~& = POINT(8, 4): after~& = POINT(44, 2): under~& = POINT(2, 26): box~& = POINT(6, 30)
_DEST _CONSOLE
_CLEARCOLOR 300, pal&
_CLEARCOLOR 1, -77
' one value a line: the console is as narrow as this screen
PRINT HEX$(kept~&): PRINT HEX$(seen~&): PRINT HEX$(after~&): PRINT HEX$(under~&): PRINT HEX$(box~&)
END

refused:
PRINT "error"; ERR
RESUME NEXT
