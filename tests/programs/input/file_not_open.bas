' INPUT # from a file that is not open: Bad file name or number
PRINT "before"
INPUT #1, A, B$
PRINT "never"
