' STATIC at module level uses the types DIM gives: CURRENCY, LONG and _INTEGER64 keep their values.
STATIC c@, l&, b&&, t AS LONG, s$, f AS STRING * 3
c@ = 123456.7891@: l& = 2000000000: b&& = 9000000000000000: t = -7: s$ = "kept": f = "abcdef"
PRINT c@; l&; b&&; t; s$; "["; f; "]"
STATIC arr(3)
arr(3) = 9
PRINT arr(3); UBOUND(arr)
