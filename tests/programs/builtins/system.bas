' System functions: the shapes of TIMER, DATE$ and TIME$, and the state the others report.
t! = TIMER: PRINT t! >= 0 AND t! < 86400
d$ = DATE$: m = VAL(LEFT$(d$, 2)): dd = VAL(MID$(d$, 4, 2))
PRINT LEN(d$); MID$(d$, 3, 1); MID$(d$, 6, 1); m >= 1 AND m <= 12; dd >= 1 AND dd <= 31; VAL(RIGHT$(d$, 4)) >= 2000
h$ = TIME$: PRINT LEN(h$); MID$(h$, 3, 1); MID$(h$, 6, 1); VAL(LEFT$(h$, 2)) < 24; VAL(MID$(h$, 4, 2)) < 60
PRINT ERR; ERL; FREEFILE; "["; COMMAND$; "]"; ERDEV; "["; ERDEV$; "]"
PRINT ENVIRON$("TSL6_SURELY_UNSET_NAME") = ""; INSTR(ENVIRON$(1), "=") > 1; ENVIRON$(10000 \ 40) = ""
PRINT FRE(-1) > 0; FRE("") > 0; FRE(-2) > 0; SETMEM(0) > 0
x = 1: PRINT VARPTR(x) <> 0; VARSEG(x); SADD("abc") <> 0; PEN(0); STICK(0); STRIG(0); PEEK(0)
PRINT "abc";: p = POS(0): PRINT p; CSRLIN; LPOS(1)
PRINT "["; INKEY$; "]["; INPUT$(2); "]["; INPUT(1); "]"; ASC(INKEY$); "["; INKEY$; "]"
