' An offset of POKE or PEEK is a LONG: one that is no LONG is Overflow, one outside the
' segment's area Illegal function call.
ON ERROR GOTO h
POKE 1E+30, 1
POKE 4294967296#, 1
big&& = 1099511627776: POKE big&&, 1
PRINT PEEK(1E+30)
POKE -1, 1
POKE 10.4, 300
PRINT PEEK(10); PEEK(9.6)
PRINT "end"
END
h: PRINT "error"; ERR: RESUME NEXT
