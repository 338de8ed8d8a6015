' A subscript out of range reaches the handler, which can retry or go on
ON ERROR GOTO handler
DIM a(5)
a(2) = 7
d = 9
PRINT "retried"; a(d)
x = a(-1)
PRINT "next"; x
FOR i = 4 TO 6: a(i) = i: NEXT
PRINT "end"; a(5)
END
handler:
PRINT "err"; ERR
IF d = 9 THEN d = 2: RESUME
RESUME NEXT
