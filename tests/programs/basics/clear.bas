' CLEAR resets variables, erases dynamic arrays, clears static ones, closes files and forgets
' GOSUB returns and the error state.
DIM s(3)
REDIM d(5)
a = 5: b$ = "text": c& = 7: s(1) = 9: d(2) = 4
OPEN "clear.txt" FOR OUTPUT AS #1
ON ERROR GOTO Handler
ERROR 11
GOSUB Sub1
PRINT "back"
END
Sub1:
CLEAR
PRINT a; "["; b$; "]"; c&; s(1)
PRINT UBOUND(s)
OPEN "clear.txt" FOR OUTPUT AS #1
PRINT "reopened"; ERR
ON ERROR GOTO 0
REDIM d(2): PRINT UBOUND(d)
RETURN
Handler:
PRINT "handled"; ERR
RESUME NEXT
