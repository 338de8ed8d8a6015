' PRINT and CLS on images that are not the screen: each image has its own text cursor in its
' font's cells, wraps at its width and scrolls its own pixels; the screen's text is left alone,
' in SCREEN 0 and in a graphics mode alike.
DECLARE FUNCTION same (a&, b&)
a& = _NEWIMAGE(40, 24, 13)
b& = _NEWIMAGE(40, 24, 13)
want& = _NEWIMAGE(40, 24, 13)
_DEST a&: PRINT "AB";
_DEST b&: PRINT "2"
_DEST a&: PRINT "C": PRINT "DEFGHIJ"
_PRINTSTRING (0, 0), "DEFGH", want&: _PRINTSTRING (0, 8), "IJ", want&
r1 = same(a&, want&)
CLS
PRINT "Z"
_DEST want&: CLS: _PRINTSTRING (0, 0), "Z", want&
r2 = same(a&, want&)
_DEST 0
r3 = CSRLIN: r4 = POS(0): r5 = SCREEN(1, 1)
_DEST want&: CLS: _PRINTSTRING (0, 0), "2", want&: _DEST 0
PRINT "text screen:"; r3; r4; r5; "images:"; r1; r2; same(b&, want&)
SCREEN 13
_DEST b&: CLS: PRINT "Q"
_DEST want&: CLS: _PRINTSTRING (0, 0), "Q", want&
_DEST 0
r1 = CSRLIN: r2 = SCREEN(1, 1)
SCREEN 0
PRINT "SCREEN 13:"; r1; r2; same(b&, want&)

FUNCTION same (a&, b&)
    same = -1
    FOR y = 0 TO _HEIGHT(a&) - 1: FOR x = 0 TO _WIDTH(a&) - 1
        _SOURCE a&: p = POINT(x, y)
        _SOURCE b&: IF POINT(x, y) <> p THEN same = 0
    NEXT: NEXT
    _SOURCE 0
END FUNCTION
