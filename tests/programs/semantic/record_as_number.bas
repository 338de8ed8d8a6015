' A whole record is no number: used as one it is a type mismatch where it stands
TYPE R
    id AS INTEGER
END TYPE
DIM r AS R, q AS R
r.id = 5
q = r
PRINT r
x = r + 1
IF NOT r THEN x = 2
COLOR r
n = q
r = 3
