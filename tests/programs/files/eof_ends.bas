' EOF with and without a final line end, and at a Ctrl-Z; LINE INPUT takes CR LF, LF and CR
OPEN "A.TXT" FOR OUTPUT AS #1: PRINT #1, "one": PRINT #1, "two";: CLOSE #1
OPEN "B.TXT" FOR OUTPUT AS #1: PRINT #1, "x" + CHR$(10) + "y" + CHR$(13) + "z" + CHR$(26) + "hidden";: CLOSE #1
OPEN "C.TXT" FOR OUTPUT AS #1: PRINT #1, "1, 2" + CHR$(13) + CHR$(10) + "3": CLOSE #1
FOR I = 1 TO 3
    F$ = MID$("ABC", I, 1) + ".TXT"
    OPEN F$ FOR INPUT AS #1
    DO UNTIL EOF(1)
        LINE INPUT #1, L$
        PRINT F$; " ["; L$; "]"; EOF(1)
    LOOP
    CLOSE #1
NEXT
OPEN "C.TXT" FOR INPUT AS #1
S = 0
DO UNTIL EOF(1): INPUT #1, N: S = S + N: LOOP
PRINT "sum"; S
CLOSE
OPEN "B.TXT" FOR APPEND AS #1: PRINT #1, "!": CLOSE #1
OPEN "B.TXT" FOR INPUT AS #1: PRINT LOF(1); INPUT$(3, #1); EOF(1): CLOSE #1
OPEN "D.TXT" FOR OUTPUT AS #1: PRINT #1, "a" + CHR$(26);: CLOSE #1
OPEN "D.TXT" FOR APPEND AS #1: PRINT #1, "b": CLOSE #1
OPEN "D.TXT" FOR INPUT AS #1: LINE INPUT #1, L$: PRINT L$; LOF(1): CLOSE #1
