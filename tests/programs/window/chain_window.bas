' In window mode the program CHAINed to shows its own screen, and the first program's window
' gives way to it: the screen left at the end is the last program's.
PRINT "first program"
CHAIN "window_part"
