' After _DISPLAY the window keeps the frame of the last _DISPLAY; at the end the window shows
' the page as it is, with the prompt.
SCREEN 13
_DISPLAY
LINE (0, 0)-(319, 199), 2, BF
COLOR 15
PRINT "drawn after _DISPLAY"
END
