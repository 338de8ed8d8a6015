' The FUNCTIONs of another module called inside one expression: once one raises an error, the
' next is not entered, and the handler takes the error at once.
DECLARE FUNCTION Fails% (n%)
DECLARE FUNCTION Counts% (n%)
ON ERROR GOTO Handler
r% = Fails%(1) + Counts%(2)
PRINT "r% ="; r%
r% = Fails%(0) + Counts%(3)
PRINT "r% ="; r%
END
Handler:
PRINT "handler: error"; ERR
RESUME NEXT
