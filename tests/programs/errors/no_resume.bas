' A handler that runs off the end of the program.
ON ERROR GOTO Oops
ERROR 11
PRINT "not here"
END
Oops:
PRINT "in handler"
