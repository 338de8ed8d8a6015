' _SETALPHA: a whole image half transparent, one colour of it invisible, the destination by
' default, and the values it refuses
ON ERROR GOTO refused
SCREEN _NEWIMAGE(80, 60, 32)
LINE (0, 0)-(39, 59), _RGB32(0, 0, 255), BF
LINE (40, 0)-(79, 59), _RGB32(255, 255, 255), BF
spr& = _NEWIMAGE(20, 20, 32)
_DEST spr&
LINE (0, 0)-(19, 19), _RGB32(255, 0, 0), BF
LINE (5, 5)-(14, 14), _RGB32(0, 255, 0), BF
_DEST 0
_PUTIMAGE (2, 2), spr&
_SETALPHA 128, , spr&
_PUTIMAGE (30, 2), spr&
_SETALPHA 0, _RGB32(0, 255, 0), spr&
_PUTIMAGE (30, 30), spr&
_DEST spr&
_SETALPHA 255
_DEST 0
_PUTIMAGE (55, 30), spr&
opaque~& = POINT(3, 3): onblue~& = POINT(31, 3): onwhite~& = POINT(45, 3)
hole~& = POINT(40, 40): edge~& = POINT(31, 31): again~& = POINT(62, 37)
_DEST _CONSOLE
_SETALPHA 256, , spr&
_SETALPHA -1, , spr&
indexed& = _NEWIMAGE(8, 8, 13)
_SETALPHA 10, , indexed&
_SETALPHA 10, , -77
' one value a line: the console is as narrow as this screen
PRINT HEX$(opaque~&): PRINT HEX$(onblue~&): PRINT HEX$(onwhite~&)
PRINT HEX$(hole~&): PRINT HEX$(edge~&): PRINT HEX$(again~&)
END

refused:
PRINT "error"; ERR
RESUME NEXT
