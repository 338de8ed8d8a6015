' A line, DRAW move or circle centre beyond -32768 to 32767 pixels is an Overflow at once,
' never a billion steps of the pen; long lines inside that range, and the radii of an arc of a
' circle a billion pixels wide, are drawn.
SCREEN 12
ON ERROR GOTO Trouble
r$ = ""
LINE (0, 0)-(0, 1073741825), 4
LINE (-5, 5)-(2147483647, 5), 4, B
LINE (-3000000000#, 5)-(5, 5), 4, BF
LINE -(1E+12, 1E+12), 4
DRAW "U2147483647"
DRAW "BM10,10 BU2147483647"
CIRCLE (1E+10, 5), 3, 2
WINDOW (0, 0)-(1, 1)
LINE (0, 0)-(100000, 1), 4
WINDOW
LINE (-32768, 100)-(32767, 100), 2
LINE (300, -32768)-(300, 32767), 3, , &HFF00
DRAW "BM600,300 D30000"
CIRCLE (320, 240), 1E+09, 14, -1, -2
r$ = r$ + " pixels" + STR$(POINT(0, 100)) + STR$(POINT(639, 100)) + STR$(POINT(300, 0)) + STR$(POINT(300, 479))
r$ = r$ + STR$(POINT(600, 479)) + " radii" + STR$(Count(0)) + STR$(Count(10))
PRINT r$
END

Trouble:
r$ = r$ + STR$(ERR)
RESUME NEXT

' The pixels of colour 14 in row y.
FUNCTION Count (y)
    FOR x = 0 TO 639
        IF POINT(x, y) = 14 THEN n = n + 1
    NEXT
    Count = n
END FUNCTION
