' SWAP of numbers, strings, fixed-length strings, array elements, record fields and records.
TYPE Pair
  A AS INTEGER
  B AS STRING * 3
END TYPE
a% = 1: b% = 2: SWAP a%, b%: PRINT a%; b%
x# = 1.5: y# = -2: SWAP x#, y#: PRINT x#; y#
s$ = "left": t$ = "right": SWAP s$, t$: PRINT s$; " "; t$
DIM f AS STRING * 4, g AS STRING * 2
f = "abcd": g = "yz": SWAP f, g: PRINT "["; f; "]["; g; "]"
DIM n(3): n(1) = 10: n(3) = 30: SWAP n(1), n(3): PRINT n(1); n(3)
DIM w$(2): w$(0) = "zero": SWAP w$(0), s$: PRINT w$(0); " "; s$
DIM p AS Pair, q AS Pair, r(2) AS Pair
p.A = 1: p.B = "one": q.A = 2: q.B = "two"
SWAP p, q: PRINT p.A; p.B; q.A; q.B
r(1) = p: SWAP r(1), q: PRINT r(1).A; r(1).B; q.A; q.B
SWAP p.A, q.A: PRINT p.A; q.A
