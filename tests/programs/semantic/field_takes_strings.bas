' FIELD lays the record buffer over string variables only: a number, a literal, a record, a whole
' array or an element of a numeric array there is refused where it stands.
TYPE pt
    x AS INTEGER
END TYPE
DIM r AS pt, q$(3), rr(3)
OPEN "field.dat" FOR RANDOM AS #1 LEN = 16
FIELD #1, 4 AS x
FIELD #1, 4 AS 5
FIELD #1, 4 AS r
FIELD #1, 4 AS q$()
FIELD #1, 4 AS rr(1)
FIELD #1, 2 AS a$, 2 AS n%, 4 AS q$(1)
FIELD #1, 2 AS
