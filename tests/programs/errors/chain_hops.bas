' Two programs that CHAIN to each other 200 times, handing blank COMMON on, keep two processes:
' the first one, which its starter waits for, and the program of the moment. The last finds the
' programs between gone, and its screen and exit code are the ones the starter gets.
'$INCLUDE: 'include/live_runs.bi'
COMMON hops, trail$
hops = hops + 1
MarkLive "tsl6_chain_hops", hops
trail$ = RIGHT$(trail$ + "a", 6)
IF hops < 200 THEN CHAIN "hop_back"
PRINT "programs run:"; hops; trail$
PRINT "programs between still alive:"; StillLive("tsl6_chain_hops", 2, hops - 1)
END 3
