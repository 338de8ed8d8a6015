' FOR counters at the edges of their kinds: every value that fits is a pass, the step that
' leaves the kind is Overflow at NEXT (the counter keeping its last value), and an unsigned
' counter may count down.
ON ERROR GOTO h
n = 0: FOR c@ = 922337203685476 TO 922337203685477: n = n + 1: IF n > 5 THEN EXIT FOR
NEXT: PRINT "CURRENCY"; n; c@
n = 0: FOR u~&& = 18446744073709551614 TO 18446744073709551615: n = n + 1: IF n > 5 THEN EXIT FOR
NEXT: PRINT "_UNSIGNED _INTEGER64"; n; u~&&
n = 0: FOR v~&& = 9223372036854775807 TO 9223372036854775809: n = n + 1: IF n > 5 THEN EXIT FOR
NEXT: PRINT "across 2^63"; n; v~&&
n = 0: FOR w~% = 3 TO 1 STEP -1: n = n + 1: IF n > 5 THEN EXIT FOR
NEXT: PRINT "_UNSIGNED INTEGER down"; n; w~%
n = 0: FOR b~%% = 1 TO 0 STEP -1: n = n + 1: IF n > 5 THEN EXIT FOR
NEXT: PRINT "_UNSIGNED _BYTE below 0"; n; b~%%
n = 0: s = -2: FOR b~%% = 4 TO 1 STEP s: n = n + 1: IF n > 5 THEN EXIT FOR
NEXT: PRINT "_UNSIGNED _BYTE STEP s"; n; b~%%
n = 0: FOR d# = 1D+308 TO 1.7D+308 STEP 1D+308: n = n + 1: IF n > 5 THEN EXIT FOR
NEXT: PRINT "DOUBLE"; n; d#
n = 0: FOR x! = 2E+38 TO 3.4E+38 STEP 1E+38: n = n + 1: IF n > 5 THEN EXIT FOR
NEXT: PRINT "SINGLE"; n; x!
n = 0: FOR q&& = -9223372036854775807 TO -9223372036854775808 STEP -1: n = n + 1: IF n > 5 THEN EXIT FOR
NEXT: PRINT "_INTEGER64 down"; n; q&&
END
h: PRINT "error"; ERR; "at"; ERL;: RESUME NEXT
