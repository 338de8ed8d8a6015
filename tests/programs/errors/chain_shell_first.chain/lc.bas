COMMON n, s$
PRINT "lc got"; n; "["; s$; "]"
