' DEFtype and OPTION BASE mistakes, each reported where it stands.
DEFINT A-
PRINT "after DEFINT"
DEFSTR 9
PRINT "after DEFSTR"
OPTION BASE 2
OPTION BASE
OPTION COMPARE
DATA 1, "two", three
RESTORE
READ a, b$, c$
