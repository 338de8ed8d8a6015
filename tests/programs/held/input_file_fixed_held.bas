' INPUT # stores a STRING * n place at the end of the statement: a later subscript's FUNCTION
' that moves or shrinks the array leaves the place to be found where the array is then, or out
' of range (nothing is read or written then).
DECLARE FUNCTION G% ()
TYPE Rec
    t AS STRING * 8
    n AS LONG
END TYPE
REDIM SHARED fa(1 TO 3) AS STRING * 8, na(1 TO 3) AS LONG, ra(1 TO 3) AS Rec
DIM SHARED which%
ON ERROR GOTO failed
OPEN "fixed.txt" FOR OUTPUT AS #1
PRINT #1, "abc, 7": PRINT #1, "def, 8": PRINT #1, "ghi, 9": PRINT #1, "jkl, 10"
CLOSE #1
OPEN "fixed.txt" FOR INPUT AS #1
fa(1) = "oldfa": which% = 1
INPUT #1, fa(1), na(G%)
PRINT "element ["; fa(1); "]"; UBOUND(fa); na(1)
ra(1).t = "oldra": which% = 2
INPUT #1, ra(1).t, na(G%)
PRINT "field ["; ra(1).t; "]"; UBOUND(ra); na(1)
fa(2) = "oldfa2": which% = 3
INPUT #1, fa(2), na(G%)
PRINT "shrunk ["; fa(1); "]"; UBOUND(fa); na(1)
which% = 0
INPUT #1, fa(1), na(G%)
PRINT "next ["; fa(1); "]"; na(1)
CLOSE #1
END

failed:
PRINT "error"; ERR
RESUME NEXT

FUNCTION G%
    IF which% = 1 THEN REDIM PRESERVE fa(1 TO 20000) AS STRING * 8
    IF which% = 2 THEN REDIM PRESERVE ra(1 TO 20000) AS Rec
    IF which% = 3 THEN REDIM PRESERVE fa(1 TO 1) AS STRING * 8
    ' New strings take the memory that was let go.
    j1$ = STRING$(8, "J"): j2$ = STRING$(8, "K") + ""
    G% = 1
END FUNCTION
