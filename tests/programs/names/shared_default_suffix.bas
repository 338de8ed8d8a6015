' SHARED with the suffix a DEFtype gives by default names the module's variable of that spelling,
' not the one the bare name declares AS another type: columns DEFINT, DEFLNG, the default SINGLE
' (beside DOUBLE and beside STRING), DEFDBL, DEFCUR; in a SUB, a DEF FN and a FUNCTION.
DEFINT I: DEFLNG L: DEFDBL D: DEFCUR C
DIM i AS LONG, l AS INTEGER, s AS DOUBLE, t AS STRING, d AS SINGLE, c AS STRING
i = 100000: l = 7: s = 1.5: t = "t": d = .5: c = "c"
i% = 3: l& = 70000: s! = 2.5: t! = 4.5: d# = 2.25: c@ = 3.5

PRINT "SUB"
Bump
PRINT i; l; s; t; d; c
PRINT i%; l&; s!; t!; d#; c@

PRINT "DEF FN"
DEF FNsum# = i% + l& + s! + t! + d# + c@
PRINT FNsum#

PRINT "FUNCTION"
PRINT Total#
PRINT i; l; s; t; d; c
PRINT i%; l&; s!; t!; d#; c@

SUB Bump
    SHARED i%, l&, s!, t!, d#, c@
    PRINT i%; l&; s!; t!; d#; c@
    i% = i% + 1: l& = l& + 1: s! = s! + 1: t! = t! + 1: d# = d# + 1: c@ = c@ + 1
END SUB

FUNCTION Total#
    SHARED i%, l&, s!, t!, d#, c@
    Total# = i% + l& + s! + t! + d# + c@
    i% = 0: l& = 0: s! = 0: t! = 0: d# = 0: c@ = 0
END FUNCTION
