' A RANDOM file of 3 records of 128 bytes through FIELD, LSET, RSET and MKI$-style layouts
OPEN "REC.DAT" FOR RANDOM AS #1
FIELD #1, 10 AS NAM$, 2 AS AGE$, 8 AS PAY$, 5 AS CODE$
FOR R = 1 TO 3
    LSET NAM$ = "Name" + STR$(R)
    LSET AGE$ = MKI$(20 + R)
    LSET PAY$ = MKD$(R * 1.5#)
    RSET CODE$ = CHR$(64 + R)
    PUT #1, R
NEXT
PRINT LOF(1); LOC(1)
GET #1, 2
PRINT "["; NAM$; "]"; CVI(AGE$); CVD(PAY$); "["; CODE$; "]"; LOC(1)
GET #1
PRINT "["; NAM$; "]"; CVI(AGE$); SEEK(1)
GET #1, 5
PRINT EOF(1); LEN(NAM$); ASC(NAM$)
NAM$ = "free"
GET #1, 1
PRINT NAM$; " "; CVI(AGE$)
CLOSE
