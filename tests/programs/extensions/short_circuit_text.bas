' A string is no truth value.
x$ = "yes"
IF x$ _ANDALSO 1 THEN PRINT "never"
PRINT 1 _ORELSE x$
