' The VGA ports on the program's palette and frame clock: DAC entries written and read back
' through &H3C8/&H3C7 and &H3C9 (the index moving on after blue), the pixel mask at &H3C6, and
' the retrace bit of &H3DA once a frame. The screen shows the new colours.
SCREEN _NEWIMAGE(16, 2, 256)
FOR x = 0 TO 15: LINE (x, 0)-(x, 1), x: NEXT
OUT &H3C8, 1
OUT &H3C9, 63: OUT &H3C9, 0: OUT &H3C9, 0
OUT &H3C9, 0: OUT &H3C9, 63: OUT &H3C9, 32
OUT &H3C8, 200
OUT &H3C9, 1: OUT &H3C9, 2: OUT &H3C9, 67
OUT &H3C7, 1
FOR i = 1 TO 6: a$ = a$ + STR$(INP(&H3C9)): NEXT
OUT &H3C7, 5
FOR i = 1 TO 3: a$ = a$ + STR$(INP(&H3C9)): NEXT
OUT &H3C7, 200
FOR i = 1 TO 3: a$ = a$ + STR$(INP(&H3C9)): NEXT
OUT &H3C7, 7
FOR i = 1 TO 3: a$ = a$ + STR$(INP(&H3C9)): NEXT
b$ = STR$(INP(&H3C7)) + STR$(INP(&H3C8)) + STR$(INP(&H3C6))
OUT &H3C6, &HFD
b$ = b$ + STR$(INP(&H3C6)) + STR$(POINT(3, 0))

WAIT &H3DA, 8
c$ = STR$(INP(&H3DA) AND 8)
DO: LOOP UNTIL INP(&H3DA) AND 8
DO: LOOP WHILE INP(&H3DA) AND 8
WAIT &H3DA, 8, 8
FOR f = 1 TO 3
    WAIT &H3DA, 8, 8
    WAIT &H3DA, 8
NEXT
c$ = c$ + " frames"

ON ERROR GOTO other
OUT &H60, 1
d = INP(&H201)
WAIT &H379, 128
OUT &H3DA, 0
_DEST _CONSOLE
PRINT a$
PRINT b$
PRINT c$
PRINT e$
END
other:
e$ = e$ + STR$(ERR)
RESUME NEXT
