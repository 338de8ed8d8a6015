' RUN alone starts the whole program over; the environment it changed stays.
PRINT "run "; ENVIRON$("TSL6_RUN_PLAIN")
IF ENVIRON$("TSL6_RUN_PLAIN") = "" THEN ENVIRON "TSL6_RUN_PLAIN=again": RUN
PRINT "end"
