' LSET of one record to another copies the source's bytes into the target, cut to the target's
' length; a shorter source leaves the rest of the target zero.
TYPE Two
  a AS INTEGER
  b AS INTEGER
END TYPE
TYPE Three
  a AS INTEGER
  b AS INTEGER
  c AS INTEGER
END TYPE
TYPE One
  a AS INTEGER
END TYPE
DIM r1 AS Two, r2 AS Two, big AS Three, small AS One
r1.a = 0: r2.a = 11: r2.b = 22
LSET r1 = r2
PRINT r1.a; r1.b
big.a = 1: big.b = 2: big.c = 3
LSET r1 = big
PRINT r1.a; r1.b
small.a = 9
LSET r1 = small
PRINT r1.a; r1.b
DIM arr(2) AS Two
LSET arr(1) = r2
PRINT arr(1).a; arr(1).b
