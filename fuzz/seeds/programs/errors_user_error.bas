' ERROR with a number of the program's own, caught and then with trapping switched off.
ON ERROR GOTO Caught
ERROR 200
PRINT "resumed"
ON ERROR GOTO 0
ERROR 201
PRINT "never"
END
Caught:
PRINT "caught"; ERR
RESUME NEXT
