' A whole record where a number or a string belongs is refused where it stands: every statement
' operand and built-in argument that takes a number, as r + 1 is.
TYPE pt
    x AS INTEGER
END TYPE
DIM r AS pt, q(5), t$
PRINT LEN(r); VARPTR(r); VARSEG(r)
ON r GOTO a, b
ON r GOSUB a, b
FOR i = r TO 3: NEXT
FOR i = 1 TO r: NEXT
DIM z(r)
DIM y(1 TO r)
REDIM u(r TO 3)
MID$(t$, r) = "a"
MID$(t$, 1, r) = "a"
PRINT LBOUND(q, r)
CLEAR , r
STRIG(r) ON
ON COM(r) GOSUB a
_KEYCLEAR r
_DELAY r
ON TIMER(r) GOSUB a
WHILE r: WEND
DO: LOOP UNTIL r
IF r THEN x = 1
x = q(r)
q(r) = 1
LOCATE r, 1
COLOR 1, r
CLS r
WIDTH 80, r
VIEW PRINT r TO 5
SCREEN 0, r
PSET (r, 1)
LINE (1, 1)-(2, r)
CIRCLE (1, 1), r
PAINT (r, 1)
VIEW (r, 1)-(2, 2)
WINDOW (1, 1)-(2, r)
PCOPY r, 1
PALETTE r, 1
PUT (r, 1), q
GET (1, 1)-(2, r), q
SOUND r, 1
RANDOMIZE r
ERROR r
OPEN "f" FOR RANDOM AS #r LEN = r
CLOSE #r
SEEK #1, r
GET #1, r, x
PUT #r, 1, x
FIELD #1, r AS f$
LOCK #1, r
INPUT #r, x
LINE INPUT #r, t$
PRINT #r, x
WRITE #r, x
PRINT TAB(r); SPC(r)
LPRINT TAB(r)
IOCTL #r, "x"
DEF SEG = r
POKE 1, r
OUT r, 1
WAIT 1, r
KEY r, "x"
KEY(r) ON
ON KEY(r) GOSUB a
BLOAD "f", r
BSAVE "f", 0, r
_FULLSCREEN r
_LIMIT r
_DEST r
_SCREENMOVE r, 1
_PRINTSTRING (r, 1), "x"
_PUTIMAGE (r, 1), 1
_FONT r
_SETALPHA r
_SNDVOL 1, r
_PRINTMODE r
_MOUSEMOVE r, 1
END r
SYSTEM r
PRINT ABS(r); ASC("a", r); ATN(r)
PRINT CCUR(r); CDBL(r); CHR$(r)
PRINT CINT(r); CLNG(r); COS(r)
PRINT CSNG(r); EOF(r); EXP(r)
PRINT FIX(r); HEX$(r); INSTR(r, "a", "b")
PRINT INT(r); LEFT$("a", r); LOC(r)
PRINT LOF(r); LOG(r); LPOS(r)
PRINT MID$("a", r); MID$("a", r, 1); MID$("a", 1, r)
PRINT MKC$(r); MKD$(r); MKDMBF$(r)
PRINT MKI$(r); MKL$(r); MKS$(r)
PRINT MKSMBF$(r); OCT$(r); PEN(r)
PRINT POS(r); RIGHT$("a", r); RND(r)
PRINT SEEK(r); SGN(r); SIN(r)
PRINT SPACE$(r); SPC(r); SQR(r)
PRINT STICK(r); STR$(r); STRIG(r)
PRINT STRING$(r, 1); TAB(r); TAN(r)
PRINT FILEATTR(r, 1); FILEATTR(1, r); INP(r)
PRINT INPUT$(r); INPUT$(r, 1); INPUT$(1, r)
PRINT IOCTL$(r); MSGBOX("a", r); MSGBOX("a", r, "t")
PRINT PEEK(r); PMAP(r, 1); PMAP(1, r)
PRINT POINT(r); POINT(r, 1); POINT(1, r)
PRINT SCREEN(r, 1); SCREEN(1, r); SCREEN(r, 1, 1)
PRINT SCREEN(1, r, 1); SCREEN(1, 1, r); SETMEM(r)
PRINT _ACOS(r); _ALPHA(r); _ALPHA(r, 1)
PRINT _ALPHA(1, r); _ALPHA32(r); _ASIN(r)
PRINT _ATAN2(r, 1); _ATAN2(1, r); _BIN$(r)
PRINT _BLUE(r); _BLUE(r, 1); _BLUE(1, r)
PRINT _BLUE32(r); _CEIL(r); _COPYIMAGE(r)
PRINT _COPYIMAGE(r, 1); _COPYIMAGE(1, r); _D2R(r)
PRINT _ERRORMESSAGE$(r); _FONT(r); _FONTHEIGHT(r)
PRINT _FONTWIDTH(r); _GREEN(r); _GREEN(r, 1)
PRINT _GREEN(1, r); _GREEN32(r); _HEIGHT(r)
PRINT _HYPOT(r, 1); _HYPOT(1, r); _INSTRREV(r, "a", "b")
PRINT _KEYDOWN(r); _LOADFONT("f", r); _LOADFONT("f", r, "b")
PRINT _LOADIMAGE("f", r); _MAX(r, 1); _MAX(1, r)
PRINT _MESSAGEBOX("t", "m", "ok", "info", r); _MIN(r, 1); _MIN(1, r)
PRINT _MOUSEBUTTON(r); _NEWIMAGE(r, 1, 1); _NEWIMAGE(1, r, 1)
PRINT _NEWIMAGE(1, 1, r); _PI(r); _PRINTMODE(r)
PRINT _PRINTWIDTH("a", r); _R2D(r); _READBIT(r, 1)
PRINT _READBIT(1, r); _RED(r); _RED(r, 1)
PRINT _RED(1, r); _RED32(r); _RESETBIT(r, 1)
PRINT _RESETBIT(1, r); _RGB(r, 1, 1); _RGB(1, r, 1)
PRINT _RGB(1, 1, r); _RGB(r, 1, 1, 1); _RGB(1, r, 1, 1)
PRINT _RGB(1, 1, r, 1); _RGB(1, 1, 1, r); _RGB32(r)
PRINT _RGB32(r, 1); _RGB32(1, r); _RGB32(r, 1, 1)
PRINT _RGB32(1, r, 1); _RGB32(1, 1, r); _RGB32(r, 1, 1, 1)
PRINT _RGB32(1, r, 1, 1); _RGB32(1, 1, r, 1); _RGB32(1, 1, 1, r)
PRINT _RGBA(r, 1, 1, 1); _RGBA(1, r, 1, 1); _RGBA(1, 1, r, 1)
PRINT _RGBA(1, 1, 1, r); _RGBA(r, 1, 1, 1, 1); _RGBA(1, r, 1, 1, 1)
PRINT _RGBA(1, 1, r, 1, 1); _RGBA(1, 1, 1, r, 1); _RGBA(1, 1, 1, 1, r)
PRINT _RGBA32(r, 1, 1, 1); _RGBA32(1, r, 1, 1); _RGBA32(1, 1, r, 1)
PRINT _RGBA32(1, 1, 1, r); _ROL(r, 1); _ROL(1, r)
PRINT _ROR(r, 1); _ROR(1, r); _ROUND(r)
PRINT _SETBIT(r, 1); _SETBIT(1, r); _SHL(r, 1)
PRINT _SHL(1, r); _SHR(r, 1); _SHR(1, r)
PRINT _SNDCOPY(r); _SNDGETPOS(r); _SNDLEN(r)
PRINT _SNDPAUSED(r); _SNDPLAYING(r); _SNDRAWLEN(r)
PRINT _TOGGLEBIT(r, 1); _TOGGLEBIT(1, r); _WIDTH(r)
FORM Form1
Form1.MOVE 0, r, 240, 200
a:
b:
RETURN
