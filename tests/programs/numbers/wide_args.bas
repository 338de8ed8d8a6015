' An integer operand past 32 bits is Overflow, never its low bits.
ON ERROR GOTO trap
big&& = 4294967297
a$ = "abc"
MID$(a$, big&&, 1) = "x": PRINT a$
MID$(a$, 1, big&&) = "xyz": PRINT a$
ON big&& GOTO one
PRINT "past ON GOTO"
ON big&& GOSUB one
PRINT "past ON GOSUB"
e$ = ENVIRON$(big&&): PRINT "ENVIRON$ done"
OPEN "wide.dat" FOR RANDOM AS #1 LEN = 4
PUT #1, big&&, big&&
GET #1, big&&, n&
SEEK #1, big&&
PRINT "LOF"; LOF(1)
CLOSE #1
END
one:
PRINT "one"
END
trap:
PRINT "error"; ERR; "in line"; ERL
RESUME NEXT
