' Error 16 has its own message: trapped, ERR and ERL name it; untrapped, it ends the program
' with the message and its line.
ON ERROR GOTO handler
10 ERROR 16
20 PRINT "resumed"
ON ERROR GOTO 0
30 ERROR 16
PRINT "never"
END
handler:
PRINT "trapped"; ERR; ERL
RESUME NEXT
