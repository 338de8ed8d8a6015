' LOCK and UNLOCK against a second opening of the same file: the records one locks, the other
' cannot lock until they are unlocked
OPEN "L.DAT" FOR RANDOM SHARED AS #1 LEN = 4
OPEN "L.DAT" FOR RANDOM SHARED AS #2 LEN = 4
FOR R% = 1 TO 4: PUT #1, R%, R%: NEXT
LOCK #1, 2 TO 3
UNLOCK #1, 2 TO 3
LOCK #2, 2: UNLOCK #2, 2: PRINT "after UNLOCK"
LOCK #1, 2 TO 3
LOCK #2, 1: GET #2, 1, X%: PRINT "record 1"; X%: UNLOCK #2, 1
LOCK #2
