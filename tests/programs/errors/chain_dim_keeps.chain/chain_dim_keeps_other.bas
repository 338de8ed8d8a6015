' Other bounds than the ones that arrived.
TYPE PT
    x AS INTEGER
    t AS STRING * 3
END TYPE
COMMON n AS LONG, a() AS INTEGER, w() AS STRING * 4, p() AS PT, z(), l() AS LONG
ON ERROR GOTO refused
DIM a(20) AS INTEGER
DIM p(0 TO 2) AS PT
PRINT "other: a(5)="; a(5); UBOUND(a); "p(2)="; p(2).x; LBOUND(p); "l(1)="; l(1)
CHAIN "chain_dim_keeps"
refused:
PRINT "error"; ERR; "at the DIM"
RESUME NEXT
