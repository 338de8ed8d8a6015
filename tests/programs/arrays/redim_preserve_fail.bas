' A REDIM PRESERVE that fails (a bad upper bound, or too many elements) leaves the array as it
' was: its bounds and every element, for numbers, strings, two dimensions, records (REDIM
' without PRESERVE too) and an array handed to a procedure; the next good REDIM PRESERVE keeps
' the elements still.
DECLARE SUB resize (p() AS LONG, n AS LONG)
TYPE pt
  x AS INTEGER
  t AS STRING * 2
END TYPE
ON ERROR GOTO trap
n& = -7
REDIM c(3) AS DOUBLE, s$(1 TO 3), m(1 TO 2, 1 TO 3) AS INTEGER, q(2) AS pt, l(2) AS LONG
FOR i = 0 TO 3: c(i) = i + .5: NEXT
FOR i = 1 TO 3: s$(i) = "s" + CHR$(48 + i): m(2, i) = 10 * i: NEXT
q(2).x = 7: q(2).t = "qq": l(2) = 22
REDIM PRESERVE c(n&)
REDIM PRESERVE s$(1 TO n&)
REDIM PRESERVE m(1 TO 2, 1 TO n&)
REDIM PRESERVE m(1 TO 100000, 1 TO 1000000)
REDIM PRESERVE q(n&) AS pt
REDIM q(1 TO n&) AS pt
resize l(), n&
PRINT UBOUND(c); c(0); c(3)
PRINT LBOUND(s$); UBOUND(s$); s$(1); s$(3)
PRINT UBOUND(m, 1); UBOUND(m, 2); m(2, 1); m(2, 3)
PRINT UBOUND(q); q(2).x; q(2).t
PRINT UBOUND(l); l(2)
REDIM PRESERVE c(4): REDIM PRESERVE s$(1 TO 4): REDIM PRESERVE q(3) AS pt
PRINT UBOUND(c); c(3); UBOUND(s$); s$(3); UBOUND(q); q(2).t
END
trap:
PRINT "error"; ERR; "in line"; ERL
RESUME NEXT

SUB resize (p() AS LONG, n AS LONG)
  REDIM PRESERVE p(n)
END SUB
