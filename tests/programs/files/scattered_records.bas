' GET here and there: long records that run past the part of the file read for them, records
' rewritten between reads, a GET past the end, and BINARY values read out of order
DEFLNG A-Z
DIM b AS STRING * 5000
OPEN "BIG.DAT" FOR RANDOM AS #1 LEN = 5000
FOR r = 1 TO 40
  b = STRING$(5000, 64 + r)
  PUT #1, r, b
NEXT r
bad = 0
FOR k = 1 TO 200
  r = (k * 17) MOD 40 + 1
  IF k = 100 THEN b = STRING$(5000, 33): PUT #1, 7, b
  GET #1, r, b
  want$ = CHR$(64 + r)
  IF r = 7 AND k > 100 THEN want$ = "!"
  IF LEFT$(b, 1) <> want$ OR MID$(b, 4097, 1) <> want$ OR RIGHT$(b, 1) <> want$ THEN bad = bad + 1
NEXT k
PRINT "long records wrong:"; bad
GET #1, 41, b
PRINT "past the end:"; EOF(1); ASC(b); LOC(1)
GET #1, 3, b
PRINT "back inside:"; EOF(1); LEFT$(b, 3)
CLOSE #1
OPEN "BYTES.DAT" FOR BINARY AS #1
chunk$ = ""
FOR i = 0 TO 255: chunk$ = chunk$ + CHR$(i): NEXT i
FOR i = 1 TO 400: PUT #1, , chunk$: NEXT i
bad = 0
FOR k = 1 TO 3000
  p = (k * 7919) MOD 102399 + 1
  GET #1, p, v%
  lo = (p - 1) MOD 256: hi = p MOD 256
  want = lo + 256 * hi: IF want > 32767 THEN want = want - 65536
  IF v% <> want THEN bad = bad + 1
NEXT k
PRINT "values wrong:"; bad; LOF(1)
GET #1, 102400, v%
PRINT "last byte alone:"; v%; EOF(1)
CLOSE #1
KILL "BIG.DAT": KILL "BYTES.DAT"
