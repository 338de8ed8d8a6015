' LSET and RSET copy a record's bytes: a record with a variable-length STRING field has none to
' copy for it, whether it is the target or the source, and is refused at its place.
TYPE Named
  id AS INTEGER
  nm AS STRING
END TYPE
TYPE Plain
  id AS INTEGER
  nm AS STRING * 4
END TYPE
DIM a AS Named, b AS Named, p AS Plain
DIM many(3) AS Named
LSET a = b
LSET p = a
RSET many(2) = p
