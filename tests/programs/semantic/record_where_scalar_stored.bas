' A whole record where a statement stores one number or string is a type mismatch at the record:
' FOR's counter, INPUT, READ, INPUT # and LINE INPUT each store a single value.
TYPE pt
    x AS INTEGER
END TYPE
DIM r AS pt
FOR r = 1 TO 2
NEXT
INPUT r
READ r
INPUT #1, t$, r
LINE INPUT r
DATA 1
