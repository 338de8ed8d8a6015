' RUN 100 clears the variables and starts over at line 100; the environment survives.
DIM t(3)
PRINT "start"
100 n = n + 1
t(1) = t(1) + 5
PRINT "n ="; n; "t(1) ="; t(1); "a$ = ["; a$; "]"
a$ = "set"
IF ENVIRON$("TSL6_RUN_AGAIN") = "" THEN ENVIRON "TSL6_RUN_AGAIN=1": RUN 100
PRINT "done"
