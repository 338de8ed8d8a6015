' A recursive FUNCTION with a handler of its own: the call whose argument overflows is not made,
' the handler of the level that raised the error takes it, and the levels above go on.
DECLARE FUNCTION Depth% (n%)
d% = Depth%(32764)
PRINT "levels:"; d%

FUNCTION Depth% (n%)
ON ERROR GOTO Mend
Depth% = Depth%(n% + 1) + 1
EXIT FUNCTION
Mend:
PRINT "error"; ERR; "at"; n%
Depth% = 0
RESUME NEXT
END FUNCTION
