' An argument goes to its parameter as an assignment would: Overflow when the parameter's kind
' cannot hold it (as a copy, BYVAL, or a variable of another kind), the narrow extension kinds
' keeping their low bits.
DECLARE SUB takesl (x AS LONG)
DECLARE SUB takesv (BYVAL x AS LONG)
DECLARE SUB takesb (x AS _UNSIGNED _BYTE)
ON ERROR GOTO h
q&& = 5000000000
takesl (q&&)
takesv q&&
takesl q&&
takesl 5000000000
takesb 300
takesb (q&&)
u~&& = 18446744073709551615: takesl (u~&&)
d# = 1D+20: takesv d#
q&& = 2147483647: takesl (q&&)
END
h: PRINT "error"; ERR: RESUME NEXT
SUB takesl (x AS LONG)
PRINT "LONG"; x
END SUB
SUB takesv (BYVAL x AS LONG)
PRINT "BYVAL LONG"; x
END SUB
SUB takesb (x AS _UNSIGNED _BYTE)
PRINT "_UNSIGNED _BYTE"; x
END SUB
