' END n gives n (an expression, converted to an integer) to the process; a bare END gives 0
' (basics/hello ends that way).
n% = 20
IF n% > 10 THEN PRINT "too many": END n% \ 2 + 2.4
PRINT "not reached"
