' SCREEN 13's segment &HA000 is 64 KiB as on the VGA card: the bytes past the 64,000 pixels are
' kept aside, and a 65,535-byte BSAVE of it loads again. BSAVE records the segment it saved
' from. VARSEG of an array element names the array for DEF SEG, so BLOAD, BSAVE, PEEK and
' POKE reach its elements; a segment that holds nothing is an Illegal function call for BLOAD.
' PALETTE in SCREEN 13 takes the attribute's low 8 bits.
DEFINT A-Z
SCREEN 13
ON ERROR GOTO Trouble
DEF SEG = &HA000
POKE 65535, 9
POKE 64000, 7
POKE 63999, 5
r$ = "vga" + STR$(PEEK(65535)) + STR$(PEEK(64000)) + STR$(POINT(319, 199))
BSAVE "VGA.BIN", 0, 65535
POKE 64000, 0
CLS
BLOAD "VGA.BIN", 0
r$ = r$ + STR$(PEEK(64000)) + STR$(POINT(319, 199)) + "|header"
DEF SEG
OPEN "VGA.BIN" FOR BINARY AS #1
h$ = INPUT$(7, #1)
size& = LOF(1)
CLOSE #1
FOR i = 1 TO 7: r$ = r$ + " " + HEX$(ASC(MID$(h$, i, 1))): NEXT
r$ = r$ + STR$(size&) + "|"

DIM img(9) AS INTEGER
FOR i = 0 TO 9: img(i) = i * 257: NEXT
DEF SEG = VARSEG(img(0))
BSAVE "IMG.BIN", 0, 20
DIM copy(9) AS INTEGER
DEF SEG = VARSEG(copy(0))
BLOAD "IMG.BIN", 0
r$ = r$ + "array" + STR$(copy(3)) + STR$(copy(9))
REDIM dyn(5) AS LONG
DEF SEG = VARSEG(dyn(1))
BLOAD "IMG.BIN", 0
POKE 3, 2
r$ = r$ + "|dynamic" + STR$(dyn(0)) + STR$(dyn(1)) + STR$(dyn(5)) + STR$(PEEK(2))
BLOAD "IMG.BIN", 2
r$ = r$ + "|scalar"
DEF SEG = VARSEG(x)
BLOAD "IMG.BIN", 0
DEF SEG

PALETTE 256, 0
PALETTE 257, 63
OUT &H3C7, 1
r$ = r$ + "|palette" + STR$(INP(&H3C9)) + STR$(INP(&H3C9)) + STR$(INP(&H3C9))
PALETTE 256 + 15, 42 * 256
OUT &H3C7, 15
r$ = r$ + STR$(INP(&H3C9)) + STR$(INP(&H3C9)) + STR$(INP(&H3C9))
' one line per part: the screen is 40 columns wide
DO
    bar = INSTR(r$ + "|", "|")
    PRINT LEFT$(r$, bar - 1)
    r$ = MID$(r$, bar + 1)
LOOP WHILE LEN(r$)
END

Trouble:
r$ = r$ + " error" + STR$(ERR)
RESUME NEXT
