' At END the window keeps the screen until a key is pressed
PRINT "done"
