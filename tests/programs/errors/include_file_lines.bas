' Run-time errors inside an included file name that file and its own lines.
ON ERROR GOTO h
'$INCLUDE: 'include/risky.bi'
Risky 5
PRINT "main"
ERROR 6
ON ERROR GOTO 0
Fatal
END
h:
PRINT "ERR"; ERR; "ERL"; ERL; "_ERRORLINE"; _ERRORLINE
RESUME NEXT
