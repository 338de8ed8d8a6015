' Without a trap, a CINT out of INTEGER's range in a bound ends the program as it does anywhere
' else, before the array is made.
PRINT "before"
DIM a(CINT(70000))
PRINT "after"; UBOUND(a)
