' SWAP of two records in the straight run of a SUB's first block: the temporary record the
' exchange needs is set up with the SUB's other locals, and the statements before the SWAP stay
' where they are and run first.
TYPE pt
  x AS INTEGER
  y AS INTEGER
END TYPE
Test
Test

SUB Test
  DIM a AS pt, b AS pt
  a.x = 1: a.y = 2: b.x = 3: b.y = 4
  PRINT "before"; a.x; b.x
  SWAP a, b
  PRINT "after"; a.x; a.y; b.x; b.y
END SUB
