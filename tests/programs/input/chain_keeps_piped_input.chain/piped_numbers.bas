COMMON hops
INPUT x, y
PRINT "numbers"; x; y
CHAIN "chain_keeps_piped_input"
