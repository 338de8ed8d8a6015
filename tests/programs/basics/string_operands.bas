' A string where a statement takes a number is refused at the string, whatever the statement:
' one form a line, each refused once at its own place.
s$ = "2": t$ = "abc": DIM q(5)
ON s$ GOTO a, b
ON UCASE$("x") GOTO a
ON s$ GOSUB a, b
FOR i = s$ TO 3: NEXT
FOR i = 1 TO s$: NEXT
FOR i = 1 TO 3 STEP "1": NEXT
DIM z(s$)
DIM y(1 TO s$)
REDIM u(s$ TO 3)
MID$(t$, s$) = "a"
MID$(t$, 1, s$) = "a"
PRINT LBOUND(q, s$)
CLEAR , s$
STRIG(s$) ON
ON COM(s$) GOSUB a
_KEYCLEAR s$
SLEEP "1"
_DELAY s$
ON TIMER(s$) GOSUB a
WHILE s$: WEND
DO: LOOP UNTIL s$
IF s$ THEN x = 1
x = q(s$)
q(s$) = 1
LOCATE s$, 1
COLOR 1, s$
CLS s$
WIDTH 80, s$
VIEW PRINT s$ TO 5
SCREEN 0, s$
PSET (s$, 1)
LINE (1, 1)-(2, s$)
CIRCLE (1, 1), s$
PAINT (s$, 1)
VIEW (s$, 1)-(2, 2)
WINDOW (1, 1)-(2, s$)
PCOPY s$, 1
PALETTE s$, 1
PUT (s$, 1), q
GET (1, 1)-(2, s$), q
SOUND s$, 1
RANDOMIZE s$
ERROR s$
OPEN "f" FOR RANDOM AS #s$ LEN = s$
CLOSE #s$
SEEK #1, s$
GET #1, s$, x
PUT #s$, 1, x
FIELD #1, s$ AS f$
LOCK #1, s$
INPUT #s$, x
LINE INPUT #s$, t$
PRINT #s$, x
WRITE #s$, x
PRINT TAB(s$); SPC(s$)
LPRINT TAB(s$)
IOCTL #s$, "x"
DEF SEG = s$
POKE 1, s$
OUT s$, 1
WAIT 1, s$
KEY s$, "x"
KEY(s$) ON
ON KEY(s$) GOSUB a
BLOAD "f", s$
BSAVE "f", 0, s$
_FULLSCREEN s$
_LIMIT s$
_DEST s$
_SCREENMOVE s$, 1
_PRINTSTRING (s$, 1), "x"
_PUTIMAGE (s$, 1), 1
_FONT s$
_SETALPHA s$
_SNDVOL 1, s$
_PRINTMODE s$
_MOUSEMOVE s$, 1
END s$
SYSTEM s$
FORM Form1
Form1.MOVE 0, s$, 240, 200
a:
b:
RETURN
