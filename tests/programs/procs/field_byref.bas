' Record fields passed to a procedure are passed by reference: a plain record, an element of an
' array of records, a string field, and a field passed on from one procedure to another.
TYPE T
  n AS INTEGER
  s AS STRING * 4
  v AS DOUBLE
END TYPE
DECLARE SUB inc (v AS INTEGER)
DECLARE SUB setstr (s AS STRING)
DECLARE SUB twice (v AS INTEGER)
DECLARE SUB half (d AS DOUBLE)
DIM r AS T, a(2) AS T
r.n = 1: a(1).n = 10
inc r.n
inc a(1).n
PRINT r.n; a(1).n
i = 2
a(i).n = 100
twice a(i).n
PRINT a(2).n
r.v = 5
half r.v
half a(i).v
PRINT r.v; a(2).v
setstr r.s
setstr a(1).s
PRINT "["; r.s; "]["; a(1).s; "]"
SUB inc (v AS INTEGER)
  v = v + 1
END SUB
SUB twice (v AS INTEGER)
  inc v
  inc v
END SUB
SUB half (d AS DOUBLE)
  d = d / 2
END SUB
SUB setstr (s AS STRING)
  s = "abcdef"
END SUB
