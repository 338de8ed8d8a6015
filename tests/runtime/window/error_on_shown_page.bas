' An unhandled error in a program that draws on a hidden page is reported on the page the window
' shows.
SCREEN 9, , 1, 0
LINE (0, 0)-(639, 349), 4, BF
PRINT "drawn on page 1"
X% = 1 \ 0
