' A record with array fields is built as a single variable; the uses that would leave its
' arrays behind are refused where they stand.
TYPE Sample
    id AS INTEGER
    v(3) AS INTEGER
END TYPE
DIM s AS Sample, t AS Sample
DIM many(5) AS Sample
t = s
OPEN "x.dat" FOR RANDOM AS #1 LEN = 10
PUT #1, 1, s
SWAP s, t
SUB Show (r AS Sample)
END SUB
