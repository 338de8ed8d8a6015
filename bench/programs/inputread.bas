' Number-reading kernel: 1,000,000 numbers written once with PRINT # and read back three
' times with INPUT #, so that reading sets the time.
DEFLNG A-Z
OPEN "NUMS.TXT" FOR OUTPUT AS #1
FOR i = 1 TO 1000000
  PRINT #1, i * 3
NEXT i
CLOSE #1
sum&& = 0: count = 0
FOR pass = 1 TO 3
  OPEN "NUMS.TXT" FOR INPUT AS #1
  DO WHILE NOT EOF(1)
    INPUT #1, v
    sum&& = sum&& + v: count = count + 1
  LOOP
  CLOSE #1
NEXT pass
KILL "NUMS.TXT"
PRINT count; sum&&
