' LINE INPUT # finds its place after its file number: a FUNCTION there may move the array the
' line goes into.
DECLARE FUNCTION Opened% ()
REDIM SHARED s$(1 TO 3)
OPEN "lines.txt" FOR OUTPUT AS #1
PRINT #1, "first line"
CLOSE #1
OPEN "lines.txt" FOR INPUT AS #1
s$(1) = "old"
LINE INPUT #Opened%, s$(1)
PRINT "["; s$(1); "]"; UBOUND(s$)
CLOSE #1

FUNCTION Opened%
    REDIM PRESERVE s$(1 TO 20000)
    Opened% = 1
END FUNCTION
