' The places each statement stores into, of the kind it stores: FIELD over string variables and
' elements of a string array, LSET and RSET into a string field of a record and into an element,
' MID$ into a field, FOR over numeric variables, INPUT #, READ and GET into fields and records,
' SWAP of fields, and VARPTR of a field.
TYPE pt
    x AS INTEGER
    s AS STRING * 4
END TYPE
DIM r AS pt, q$(2), recs(2) AS pt, n(2)
OPEN "stores.dat" FOR RANDOM AS #1 LEN = 12
FIELD #1, 4 AS a$, 4 AS q$(1), 4 AS q$(2)
LSET a$ = "ab": RSET q$(1) = "cd": LSET q$(2) = "efghij"
PUT #1, 1
GET #1, 1
PRINT "["; a$; "]["; q$(1); "]["; q$(2); "]"
CLOSE #1
KILL "stores.dat"
LSET r.s = "xy": PRINT "["; r.s; "]"
RSET r.s = "z": PRINT "["; r.s; "]"
MID$(r.s, 2) = "QQ": PRINT "["; r.s; "]"
FOR i% = 1 TO 3: n(i% - 1) = i% * 10: NEXT
FOR d# = .5 TO 1.5: PRINT d#;: NEXT: PRINT
OPEN "stores.txt" FOR OUTPUT AS #1: PRINT #1, "7, word": CLOSE #1
OPEN "stores.txt" FOR INPUT AS #1: INPUT #1, r.x, recs(1).s: CLOSE #1
KILL "stores.txt"
PRINT r.x; "["; recs(1).s; "]"
READ recs(2).x, n(2): PRINT recs(2).x; n(2)
recs(1).x = 5: SWAP r.x, recs(1).x: PRINT r.x; recs(1).x
OPEN "stores.rec" FOR RANDOM AS #1 LEN = 6
PUT #1, 1, r: GET #1, 1, recs(0): CLOSE #1
KILL "stores.rec"
PRINT recs(0).x; "["; recs(0).s; "]"
PRINT VARPTR(r.x) <> 0; VARPTR(recs(2).x) - VARPTR(recs(1).x)
DATA 42, 43
