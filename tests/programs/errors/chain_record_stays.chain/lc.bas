COMMON n, s$
PRINT "lc got"; n; "["; s$; "]"
OPEN "mark.txt" FOR INPUT AS #1: LINE INPUT #1, mark$: CLOSE #1
n = 5: s$ = "lc " + mark$
CHAIN "nocommon"
