' An error no handler takes inside a numbered DEF FN names its BASIC line number.
10 DEF FNbad (v) = v / 0
20 PRINT "before"
30 PRINT FNbad(1)
40 PRINT "after"
