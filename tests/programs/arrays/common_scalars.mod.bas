COMMON SHARED i%, l&, s!, d#, c@, t$
COMMON /blk/ f AS STRING * 4, n AS LONG
SUB Change
    SHARED f, n
    PRINT i%; l&; s!; d#; c@; t$; "["; f; "]"; n
    i% = i% + 1: l& = l& * 2: s! = s! / 2: d# = d# * 4: c@ = c@ + 1: t$ = t$ + "+mod"
    f = "xyzwv": n = n + 1
END SUB
