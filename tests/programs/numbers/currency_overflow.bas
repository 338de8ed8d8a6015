' CURRENCY arithmetic outside its range is Overflow.
ON ERROR GOTO trap
x@ = 922337203685477: y@ = x@ * 100: PRINT y@
y@ = x@ + x@: PRINT y@
y@ = -x@ - x@: PRINT y@
y@ = x@ / .001: PRINT y@
x@ = 12.3456: PRINT x@ * 2; x@ + 1; x@ - 20; x@ / 4; x@ * x@
END
trap:
PRINT "error"; ERR; "in line"; ERL
RESUME NEXT
