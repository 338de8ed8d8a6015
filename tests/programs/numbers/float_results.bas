' A SINGLE or DOUBLE result that is infinite is Overflow where it is made, not only when stored:
' printed, stored into a wider place, compared, passed on.
ON ERROR GOTO h
x! = 3E+38: d# = 1D+308
PRINT x! * 10!
y# = 1: y# = x! * 10!: PRINT y#
PRINT x! + x!; x! - -x!
PRINT d# * 10; d# + d#
PRINT x! / .01
PRINT (d# * 10) > 0
PRINT ABS(x! * x!)
PRINT 3.4E+38 * 1!; 1D+308 * 1#
PRINT x! * 1!; d# * 1#
END
h: PRINT "error"; ERR: RESUME NEXT
