' A program that draws on a hidden page and shows it with PCOPY ends with its prompt on the page
' the window shows, not on the hidden one.
SCREEN 7, , 1, 0
LINE (0, 0)-(319, 199), 1, BF
COLOR 14
PRINT "drawn on page 1"
PCOPY 1, 0
END
