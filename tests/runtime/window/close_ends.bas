' Closing the window ends the program, even while it waits for input
PRINT "waiting"
INPUT A$
PRINT "never"
