' DEF FN in its single-line and block forms. Their bodies work on the module's variables.
rate = 2
DEF FNscale (x) = x * rate
DEF FNmax% (a%, b%)
    IF a% > b% THEN FNmax% = a% ELSE FNmax% = b%
    calls = calls + 1
END DEF
DEF FNtitle$ (t$) = "[" + t$ + "]"
PRINT FNscale(21)
rate = 3
PRINT FNscale(21)
PRINT FNmax%(3, 9); FNmax%(12, -4)
PRINT "calls:"; calls
PRINT FNtitle$("ok")
