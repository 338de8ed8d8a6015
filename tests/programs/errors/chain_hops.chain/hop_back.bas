'$INCLUDE: 'include/live_runs.bi'
COMMON hops, trail$
hops = hops + 1
MarkLive "tsl6_chain_hops", hops
trail$ = RIGHT$(trail$ + "b", 6)
IF hops MOD 50 = 0 THEN PRINT "hop"; hops
CHAIN "chain_hops"
