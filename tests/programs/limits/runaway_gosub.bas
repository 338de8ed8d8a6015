' A GOSUB that never returns ends quickly with Out of stack space, as classic BASIC's stack did;
' deep GOSUBs that do return are fine.
PRINT "start"
n = 0
GOSUB 100
PRINT n
10 GOSUB 10
PRINT "not reached"
END
100 n = n + 1
IF n < 50000 THEN GOSUB 100
RETURN
