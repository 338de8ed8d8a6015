' A DIM that gives a COMMON array another type than COMMON's is refused where it stands.
TYPE PT
    x AS INTEGER
END TYPE
COMMON SHARED l() AS LONG, w() AS STRING * 4, s(), p() AS PT
DIM l(5) AS INTEGER
DIM w(2) AS STRING * 5
DIM s(3) AS DOUBLE
DIM p(2) AS LONG
DIM ok(2) AS INTEGER, l2(3) AS LONG
