' INPUT # takes an empty line as one empty item ("" for a string, 0 for a number), and so a
' line end right after a comma; a quoted "" that WRITE # wrote reads back as "". Blank lines
' between items no longer vanish, and nothing past them is read early.
OPEN "items.txt" FOR OUTPUT AS #1
PRINT #1, "a": PRINT #1, "": PRINT #1, "b"
PRINT #1, "": PRINT #1, "7"
PRINT #1, "   "
WRITE #1, ""
WRITE #1, "c", 5
PRINT #1, "d,"
PRINT #1, "e"
CLOSE #1
OPEN "items.txt" FOR INPUT AS #1
INPUT #1, x$, y$, z$
PRINT "["; x$; "]["; y$; "]["; z$; "]"
INPUT #1, n, m
PRINT n; m
INPUT #1, blank$
INPUT #1, w$
PRINT "["; blank$; "]["; w$; "]"
INPUT #1, c$, k
PRINT "["; c$; "]"; k
INPUT #1, d$, empty$, e$
PRINT "["; d$; "]["; empty$; "]["; e$; "]"; EOF(1)
CLOSE #1
