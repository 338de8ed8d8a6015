' A file number written as a real literal is that file, not the screen.
PRINT "before"
PRINT #1!, "to file one"
PRINT "after"
