' With an error trapped, no built-in that acts outside the expression runs after an operand that
' failed, its own arguments included: each row makes a statement fail before such a built-in,
' then shows that the input, the file, the listing, the port, the image numbers and the command
' are as they were. LEN(STRING$(-1, "x")) fails with error 5 and gives 0.
ON ERROR GOTO Handler
OPEN "lines.txt" FOR OUTPUT AS #1: PRINT #1, "first line": CLOSE #1
OPEN "listed1.tmp" FOR OUTPUT AS #1: CLOSE #1
OPEN "listed2.tmp" FOR OUTPUT AS #1: CLOSE #1
OPEN "lines.txt" FOR INPUT AS #1
bad = 0
' The keyboard (standard input holds "abc"): no key is taken.
k = bad / bad + _CINP
k$ = INPUT$(LEN(STRING$(-1, "x")) + 1)
PRINT "keyboard:"; _CINP; INPUT$(2)
' A file: INPUT$ reads no characters of it.
f$ = INPUT$(LEN(STRING$(-1, "x")) + 5, #1)
LINE INPUT #1, l$
PRINT "file: "; l$
' A listing of two names: DIR$ and _FILES$ do not move on to the second.
d$ = DIR$("listed?.tmp")
e$ = STRING$(-1, "x") + DIR$
e$ = DIR$
PRINT "DIR$: "; LEN(d$); LEN(e$); d$ <> e$
d$ = _FILES$("listed?.tmp")
e$ = STRING$(-1, "x") + _FILES$
e$ = _FILES$
PRINT "_FILES$: "; LEN(d$); LEN(e$); d$ <> e$
' The palette's data port: INP reads no component.
OUT &H3C7, 1
c = bad / bad + INP(&H3C9)
PRINT "INP:"; INP(&H3C9); INP(&H3C9); INP(&H3C9)
' Image handles: a failed statement makes no image.
a& = _NEWIMAGE(8, 8, 32)
b& = _NEWIMAGE(LEN(STRING$(-1, "x")) + 8, 8, 32)
b& = _COPYIMAGE(a& + LEN(STRING$(-1, "x")))
b& = _NEWIMAGE(8, 8, 32)
PRINT "images:"; b& - a&
' A command: SHELL does not run it.
r = SHELL("echo ran>shell.txt" + STRING$(-1, "x"))
PRINT "SHELL: "; _FILEEXISTS("shell.txt")
CLOSE #1
KILL "lines.txt": KILL "listed?.tmp"
PRINT "errors:"; errors
END

Handler:
errors = errors + 1
RESUME NEXT
