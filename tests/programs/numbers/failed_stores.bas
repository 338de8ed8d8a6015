' A store that is Overflow leaves its place as it was, whatever the kind and the statement:
' LET, an element, READ, INPUT #, VAL straight into a 64-bit place.
ON ERROR GOTO h
DIM e&&(2), c@(2)
q&& = 5: q&& = 1D+19: PRINT q&&
u~&& = 7: u~&& = 2 ^ 64: PRINT u~&&
u~&& = 7: u~&& = -1: PRINT u~&&
c@ = 3: c@ = 1D+300: PRINT c@
c@ = 3: c@ = 9223372036854775807&&: PRINT c@
e&&(1) = 5: e&&(1) = -1D+19: PRINT e&&(1)
c@(1) = 3: c@(1) = 1E+20: PRINT c@(1)
s! = 2: s! = 1D+39: PRINT s!
q&& = 5: READ q&&: PRINT q&&
c@ = 3: READ c@: PRINT c@
OPEN "items.txt" FOR OUTPUT AS #1: PRINT #1, "-9223372036854775809": PRINT #1, "1E+400": CLOSE #1
OPEN "items.txt" FOR INPUT AS #1
q&& = 5: INPUT #1, q&&: PRINT q&&
d# = 2: INPUT #1, d#: PRINT d#
CLOSE #1
q&& = 5: q&& = VAL("1D+400"): PRINT q&&
u~&& = 7: u~&& = VAL("-1"): PRINT u~&&
END
h: PRINT "error"; ERR; ": ";: RESUME NEXT
DATA 9223372036854775808, 922337203685477.5808
