' INPUT finds the places it fills after every subscript of the statement: a FUNCTION called by
' a later subscript may move or erase an array that an earlier place belongs to, and the reply
' goes where the array is then, or the place is out of range.
DECLARE FUNCTION Grow% ()
DECLARE FUNCTION Gone% ()
REDIM SHARED a(1 TO 3) AS LONG, t(1 TO 3) AS STRING * 4, s$(1 TO 3)
TYPE Rec
    n AS INTEGER
END TYPE
REDIM SHARED r(1 TO 3) AS Rec
DIM b(1 TO 3) AS LONG
ON ERROR GOTO failed
a(1) = 5: t(1) = "old": s$(1) = "old": r(1).n = 5
INPUT a(1), t(1), s$(1), r(1).n, b(Grow%)
PRINT a(1); "["; t(1); "] ["; s$(1); "]"; r(1).n; b(1); UBOUND(a); UBOUND(r)
INPUT a(2), b(Gone%)
PRINT "after"
END

failed:
PRINT "error"; ERR; ": ";
RESUME NEXT

FUNCTION Grow%
    REDIM PRESERVE a(1 TO 20000) AS LONG
    REDIM PRESERVE t(1 TO 20000) AS STRING * 4
    REDIM PRESERVE s$(1 TO 20000)
    REDIM PRESERVE r(1 TO 20000) AS Rec
    Grow% = 1
END FUNCTION

FUNCTION Gone%
    ERASE a
    Gone% = 2
END FUNCTION
