' A DOUBLE operation whose finite operands give an infinite result is Overflow.
ON ERROR GOTO trap
x# = 1D+200: y# = x# * x#: PRINT y#
z# = 1D+308: PRINT z# + z#
PRINT -z# - z#
PRINT z# / 1D-10
PRINT z# * 1.5#
PRINT x# * 2#; 1D+308 + 1D+308
END
trap:
PRINT "error"; ERR; "in line"; ERL
RESUME NEXT
