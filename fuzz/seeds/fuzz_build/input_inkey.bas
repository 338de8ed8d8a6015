' INKEY$ takes the next byte of standard input while there is one, then gives ""; INPUT$(n)
' waits for n bytes
A$ = INKEY$
T$ = INPUT$(3)
B$ = INKEY$
C$ = INKEY$
PRINT "["; A$; "]["; T$; "]["; B$; "]["; C$; "]"
IF C$ = "" THEN PRINT "no key"
D$ = INPUT$(1)
