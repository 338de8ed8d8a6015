' An unhandled error is shown in the window, which waits for a key; the error number is the
' exit code
PRINT "before"
X% = 1 \ 0
PRINT "never"
