' Run-time line numbers after an $INCLUDE are the main file's own.
'$INCLUDE: 'include/two.bi'
ON ERROR GOTO h
ERROR 5
ON ERROR GOTO 0
ERROR 6
h:
PRINT "ERL"; ERL; "ERR"; ERR
RESUME NEXT
