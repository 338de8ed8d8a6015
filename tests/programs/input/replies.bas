' INPUT and LINE INPUT with standard input from a file: nothing of a reply is echoed
INPUT "Name and age"; N$, A%
PRINT "Hello "; N$; ","; A%
INPUT "City", C$
PRINT "["; C$; "]"
INPUT X#, Y!
PRINT X# + Y!
LINE INPUT "Line: "; L$
PRINT "{"; L$; "}"
LINE INPUT L$
PRINT "{"; L$; "}"
INPUT; Q$
PRINT "after "; Q$
