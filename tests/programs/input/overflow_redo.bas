' INPUT into INTEGER and LONG asks again for a number out of their range; _INTEGER64 takes any
' of its own. INPUT # into an INTEGER out of its range is Overflow.
INPUT "a%"; a%
PRINT a%
INPUT "b&"; b&
PRINT b&
INPUT "c&&"; c&&
PRINT c&&
OPEN "n.txt" FOR OUTPUT AS #1: PRINT #1, "40000": CLOSE #1
OPEN "n.txt" FOR INPUT AS #1
INPUT #1, a%
PRINT "never"
