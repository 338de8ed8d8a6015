' WIDTH on an image that is the screen: any of the three fonts that gives the lines asked for,
' and back again
ON ERROR GOTO refused
SCREEN _NEWIMAGE(160, 96, 32)
WIDTH 20, 12
LOCATE 12, 1: small = CSRLIN
WIDTH 20, 6
LOCATE 6, 1: large = CSRLIN
WIDTH 20, 7
WIDTH 40
LOCATE 7, 1
_DEST _CONSOLE
PRINT small; large
END

refused:
_DEST _CONSOLE
PRINT "error"; ERR
_DEST 0
RESUME NEXT
