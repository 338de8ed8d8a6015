INPUT x, w$
c$ = INPUT$(4)
PRINT "part read"; x; w$; " then "; c$
CHAIN "run_keeps_input"
