' Random-access kernel: 100,000 records of 32 bytes put to a RANDOM file in order, then read
' back three times in a scattered order with GET.
DEFLNG A-Z
OPEN "RGET.DAT" FOR RANDOM AS #1 LEN = 32
FOR r = 1 TO 100000
  PUT #1, r, r
NEXT r
sum&& = 0
FOR pass = 1 TO 3
  FOR r = 1 TO 100000
    GET #1, (r * 7919 + pass) MOD 100000 + 1, v
    sum&& = sum&& + v
  NEXT r
NEXT pass
CLOSE #1
KILL "RGET.DAT"
PRINT sum&&
