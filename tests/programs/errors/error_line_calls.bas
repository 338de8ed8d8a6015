' ERL names the statement that failed, even when a FUNCTION or a DEF FN ran before the error in
' the same statement; with line numbers and without.
10 DEF FNTwice (v) = v * 2
20 ON ERROR GOTO 100
30 x = 0
40 PRINT Half(4) + 1 / x
50 PRINT FNTwice(2) + 1 / x
60 CALL Show(3): y% = 40000
70 PRINT "done"
80 END
100 PRINT "error"; ERR; "in line"; ERL
110 RESUME NEXT

FUNCTION Half (a)
    b = a / 2
    Half = b
END FUNCTION

SUB Show (a)
    PRINT "show"; a
END SUB
