' A reference passed to a procedure never outlives the storage it names: a string changed through
' SHARED while it is passed (the parameter and the variable stay one string), an element of an
' array that the procedure REDIMs or ERASEs (the write-back goes nowhere), one string passed twice.
DECLARE SUB s (v AS LONG, x() AS LONG)
DECLARE SUB e (v AS LONG, x() AS LONG)
DECLARE SUB grow (t AS STRING)
DECLARE SUB two (p AS STRING, q AS STRING)
DIM SHARED big$
big$ = STRING$(10000000, "a")
grow big$
PRINT LEN(big$); LEFT$(big$, 3); RIGHT$(big$, 2)
REDIM b(10000000) AS LONG
s b(10000000), b()
PRINT UBOUND(b); b(1)
REDIM b(5) AS LONG
b(5) = 1
e b(5), b()
PRINT "done"
w$ = "old"
two w$, w$
PRINT w$
SUB s (v AS LONG, x() AS LONG)
  REDIM x(1)
  x(1) = 4
  v = 99
END SUB
SUB e (v AS LONG, x() AS LONG)
  ERASE x
  v = 98
END SUB
SUB grow (t AS STRING)
  big$ = "bcd" + STRING$(10000000, "b")
  t = t + "x"
END SUB
SUB two (p AS STRING, q AS STRING)
  p = "new"
  PRINT q
END SUB
