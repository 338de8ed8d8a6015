' A DEF FN belongs to the module level: inside a SUB or FUNCTION it is refused where it stands,
' not accepted and left without a caller.
Show
SUB Show
DEF FNtwice(x) = x * 2
PRINT FNtwice(3)
END SUB
FUNCTION Half (x)
DEF FNhalf(y)
FNhalf = y / 2
END DEF
Half = FNhalf(x)
END FUNCTION
