' A small image screen's width does not wrap what _DEST _CONSOLE sends to standard output,
' which wraps at 80 columns; both share one line of the redirected output
SCREEN _NEWIMAGE(200, 100, 32)
PRINT "screen";
_DEST _CONSOLE
PRINT " then console", "zone"
PRINT STRING$(100, "a")
PRINT "one", "two", "three", "four", "five", "six"
PRINT "x"; TAB(40); "tab 40"; TAB(70); "tab 70"; POS(0)
FOR i = 1 TO 9: PRINT 1234567;: NEXT: PRINT
_DEST 0
PRINT STRING$(30, "s")
_DEST _CONSOLE
PRINT "last"
