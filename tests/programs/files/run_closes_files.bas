' RUN starts the program over, and RUN "file" another program, only after the files this run
' has open are written out and closed: the next run reads everything written before it.
OPEN "run_guard.txt" FOR APPEND AS #2: PRINT #2, "g";: g = LOF(2): CLOSE #2
OPEN "run_count.txt" FOR APPEND AS #1
PRINT #1, "x";
PRINT "run"; g; LOF(1)
IF g < 3 THEN RUN
PRINT #1, "y";
RUN "run_next"
