' Inside a SUB, FUNCTION or DEF FN whose lines carry line numbers, ERL and the message name the
' BASIC line number of the failing line, or of the numbered line before it in the procedure; a
' procedure without line numbers names the numbered line before it in the source.
10 DEF FNbad (v) = v / 0
20 ON ERROR GOTO 900
30 CALL Numbered
35 CALL Carried
40 PRINT Twice(3)
50 PRINT FNbad(1)
60 CALL Unnumbered
70 PRINT FNlater(2)
80 END
900 PRINT "error"; ERR; "ERL"; ERL
910 RESUME NEXT

SUB Numbered
100 PRINT "sub"
200 ERROR 5
END SUB

SUB Carried
500 PRINT "carried"
    ERROR 6
END SUB

FUNCTION Twice (a)
300 x = 0
310 Twice = a * 2 + 1 / x
END FUNCTION

SUB Unnumbered
    ERROR 7
END SUB

400 DEF FNlater (a)
410     FNlater = a / 0
420 END DEF
