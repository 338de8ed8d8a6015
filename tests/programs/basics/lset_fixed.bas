' LSET and RSET into fixed-length strings and STRING * n record fields.
TYPE Rec
    id AS INTEGER
    nm AS STRING * 5
END TYPE
DIM f AS STRING * 6
DIM r AS Rec
DIM rs(2) AS Rec
f = "xxxxxx"
RSET f = "ab": PRINT "["; f; "]"
LSET f = "cd": PRINT "["; f; "]"
RSET f = "toolongtext": PRINT "["; f; "]"
r.nm = "zzzzz"
RSET r.nm = "q": PRINT "["; r.nm; "]"
LSET r.nm = "pq": PRINT "["; r.nm; "]"
RSET rs(1).nm = "w": PRINT "["; rs(1).nm; "]"
v$ = "12345"
RSET v$ = "9": PRINT "["; v$; "]"
