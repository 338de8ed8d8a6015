' CHAIN starts another compiled program, handing over blank COMMON, and this one ends.
COMMON count%, total#, title$, code AS STRING * 4
count% = 3
total# = 12.5
title$ = "handed over"
code = "AB"
PRINT "chaining"
CHAIN "chained"
PRINT "never"
