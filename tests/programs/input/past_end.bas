' INPUT after the last line of standard input: Input past end of file
INPUT "Number"; N
PRINT N
INPUT "Another"; M
PRINT "never"
