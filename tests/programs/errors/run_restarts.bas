' A program that RUNs itself 200 times keeps two processes: the first one, which its starter
' waits for, and the run of the moment. The last run finds the runs between gone, prints what
' they printed and ends with its exit code.
'$INCLUDE: 'include/live_runs.bi'
n = VAL(ENVIRON$("TSL6_RUN_RESTARTS")) + 1
MarkLive "tsl6_run_restarts", n
ENVIRON "TSL6_RUN_RESTARTS=" + STR$(n)
IF n MOD 50 = 0 THEN PRINT "run"; n
IF n < 200 THEN RUN
PRINT "runs between still alive:"; StillLive("tsl6_run_restarts", 2, n - 1)
SYSTEM 7
