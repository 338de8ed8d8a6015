' _PUTIMAGE of rectangles 2 pixels wide or high: a 2x2 image put at its own size lands whole,
' twice its size gives each pixel a 2x2 square, and a 1x2 strip of it stays in order.
SCREEN 13
img& = _NEWIMAGE(2, 2, 13)
_DEST img&
PSET (0, 0), 1: PSET (1, 0), 2: PSET (0, 1), 3: PSET (1, 1), 4
_DEST 0
_PUTIMAGE (1, 1), img&
_PUTIMAGE (10, 10)-(11, 11), img&
_PUTIMAGE (20, 20)-(23, 23), img&
_PUTIMAGE (30, 30)-(30, 31), img&, 0, (1, 0)-(1, 1)
_PUTIMAGE (40, 40)-(41, 40), img&, 0, (0, 1)-(1, 1)
a$ = Rows$(0, 0, 4, 4) + Rows$(10, 10, 2, 2)
b$ = Rows$(20, 20, 4, 4) + Rows$(30, 30, 1, 2) + Rows$(40, 40, 2, 1)
PRINT a$
PRINT b$
FUNCTION Rows$ (x0, y0, w, h)
    FOR y = y0 TO y0 + h - 1
        FOR x = x0 TO x0 + w - 1
            t$ = t$ + MID$(STR$(POINT(x, y)), 2)
        NEXT
        t$ = t$ + "/"
    NEXT
    Rows$ = t$ + " "
END FUNCTION
