' LSET computes its value first; the target, as the value's FUNCTION left it, then takes it.
DECLARE FUNCTION f$ ()
DIM SHARED s$, k$
s$ = "old" + "text"
LSET s$ = f$
PRINT "s$=["; s$; "] k$=["; k$; "]"
FUNCTION f$
  s$ = "n": k$ = STRING$(7, "K"): f$ = "XYZ"
END FUNCTION
