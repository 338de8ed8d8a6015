' COMMON SHARED between two separately compiled modules: the module dimensions the shared
' array, and the main program finds its block and its bounds.
COMMON SHARED n, t#, a(), c AS CURRENCY
PRINT n; t#; c; LBOUND(a); UBOUND(a)
a(1) = 5: a(3) = 7
PRINT a(1) + a(3)
a(4) = 1
