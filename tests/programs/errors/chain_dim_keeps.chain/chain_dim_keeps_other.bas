' Other bounds than the ones that arrived.
'$INCLUDE: 'include/dim_keeps.bi'
ON ERROR GOTO refused
DIM a(20) AS INTEGER
DIM p(0 TO 2) AS PT
PRINT "other: a(5)="; a(5); UBOUND(a); "p(2)="; p(2).x; LBOUND(p); "l(1)="; l(1)
CHAIN "chain_dim_keeps"
refused:
PRINT "error"; ERR; "at the DIM"
RESUME NEXT
