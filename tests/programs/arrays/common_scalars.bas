' Blank and named COMMON scalars shared with a separately compiled module: numbers of every
' type, strings and a fixed-length string, changed on both sides.
COMMON SHARED i%, l&, s!, d#, c@, t$
COMMON /blk/ f AS STRING * 4, n AS LONG
DECLARE SUB Change ()
i% = 1: l& = 70000: s! = 1.5: d# = 2.25: c@ = 3.5: t$ = "main": f = "ab": n = 9
Change
PRINT i%; l&; s!; d#; c@; t$; "["; f; "]"; n
