' Array fields of a record: each record variable has its own elements, read and written by
' subscript, passed by reference, counted in LEN, and checked against their bounds.
TYPE Sample
    id AS INTEGER
    v(3) AS INTEGER
    label AS STRING * 4
    grid(1, 2) AS DOUBLE
    tags(2) AS STRING * 3
END TYPE
TYPE Only
    d(9) AS LONG
END TYPE
DIM s AS Sample, t AS Sample
DIM o AS Only
s.id = 7
FOR i = 0 TO 3: s.v(i) = i * 10: NEXT
t.v(3) = -1
s.grid(1, 2) = 2.5
s.tags(1) = "abcdef"
s.label = "xy"
o.d(9) = 123456
PRINT s.id; s.v(0); s.v(3); t.v(3); s.grid(1, 2); s.grid(0, 0); o.d(9)
PRINT "["; s.tags(1); "]["; s.tags(0); "]"; s.label; "]"
PRINT LEN(s); LEN(o); LEN(t)
PRINT LBOUND(s.v); UBOUND(s.v); UBOUND(s.grid, 2)
s.v(2) = s.v(1) + s.v(3)
Bump s.v(2)
PRINT s.v(2); t.v(2)
Fill
Fill
i = 4
s.v(i) = 1
PRINT "not reached"

SUB Bump (n AS INTEGER)
    n = n + 1
END SUB

SUB Fill
    DIM r AS Sample
    r.v(1) = r.v(1) + 5
    PRINT r.v(1); r.v(0); LEN(r)
END SUB
