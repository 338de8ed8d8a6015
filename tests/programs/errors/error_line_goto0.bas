' ON ERROR GOTO 0 in a handler ends the program with the error it handles, named with the line
' that failed, not the handler's own line.
ON ERROR GOTO Handler
x = 0
y = Half(4) / x
PRINT "not here"
END

Handler:
PRINT "handling"; ERR; ERL
ON ERROR GOTO 0

FUNCTION Half (a)
    Half = a / 2
END FUNCTION
