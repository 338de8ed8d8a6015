' File-I/O kernel: 1,000,000 lines written with PRINT # and read back with LINE INPUT #, then
' 100,000 records of 32 bytes put to a RANDOM file in order, read back in order, and read
' again in a scattered order.
DEFLNG A-Z
OPEN "LINES.TXT" FOR OUTPUT AS #1
FOR i = 1 TO 1000000
  PRINT #1, "line"; i
NEXT i
CLOSE #1
total = 0: count = 0
OPEN "LINES.TXT" FOR INPUT AS #1
DO WHILE NOT EOF(1)
  LINE INPUT #1, l$
  total = total + LEN(l$): count = count + 1
LOOP
CLOSE #1
OPEN "RECS.DAT" FOR RANDOM AS #1 LEN = 32
FOR r = 1 TO 100000
  PUT #1, r, r
NEXT r
sum&& = 0
FOR r = 1 TO 100000
  GET #1, r, v
  sum&& = sum&& + v
NEXT r
FOR r = 1 TO 100000
  GET #1, (r * 7919) MOD 100000 + 1, v
  sum&& = sum&& + v
NEXT r
CLOSE #1
KILL "LINES.TXT": KILL "RECS.DAT"
PRINT count; total; sum&&
