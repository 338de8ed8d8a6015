' A subscript out of range reaches the handler, which can retry or go on; inside a SUB with a
' handler of its own, that handler takes it.
DECLARE SUB Own ()
ON ERROR GOTO handler
DIM a(5)
a(2) = 7
d = 9
PRINT "retried"; a(d)
x = a(-1)
PRINT "next"; x
FOR i = 4 TO 6: a(i) = i: NEXT
PRINT "end"; a(5)
Own
END
handler:
PRINT "err"; ERR
IF d = 9 THEN d = 2: RESUME
RESUME NEXT

SUB Own
SHARED a()
ON ERROR GOTO OwnHandler
PRINT "own"; a(9)
PRINT "own goes on"
EXIT SUB
OwnHandler:
PRINT "own handler"; ERR
RESUME NEXT
END SUB
