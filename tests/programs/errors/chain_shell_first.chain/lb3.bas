SHELL "lc"
COMMON n, s$
PRINT "lb3 got"; n; "["; s$; "]"
