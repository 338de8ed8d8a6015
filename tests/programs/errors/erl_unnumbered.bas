' ERL names the line of the failing statement in a program without line numbers.
ON ERROR GOTO Handler
FOR i = 1 TO 2
    x = 1 / 0
NEXT
y = 1 / 0
END
Handler:
PRINT "ERL"; ERL; "ERR"; ERR
RESUME NEXT
