' PAINT with a tile: every pixel inside the border takes the tile's bit for its place (SCREEN 2,
' one byte a row, the leftmost pixel in the high bit, rows repeating from y MOD rows); the border
' and everything outside stay as they were. The picture is computed here, not stored.
SCREEN 2
LINE (20, 10)-(100, 60), 1, B
tile$ = CHR$(&HF0) + CHR$(&H3C) + CHR$(&H81)
PAINT (50, 30), tile$, 1
bad = 0
FOR y = 5 TO 65
  FOR x = 15 TO 105
    border = (x = 20 OR x = 100) AND y >= 10 AND y <= 60 OR (y = 10 OR y = 60) AND x >= 20 AND x <= 100
    inside = x > 20 AND x < 100 AND y > 10 AND y < 60
    want = 0
    IF border THEN
      want = 1
    ELSEIF inside THEN
      IF ASC(MID$(tile$, (y MOD 3) + 1, 1)) AND 2 ^ (7 - (x MOD 8)) THEN want = 1
    END IF
    IF POINT(x, y) <> want THEN
      bad = bad + 1
      IF bad <= 3 THEN report$ = report$ + STR$(x) + STR$(y) + " is" + STR$(POINT(x, y)) + ";"
    END IF
  NEXT
NEXT
' text drawn on the page would change the pixels probed, so it comes last
IF bad THEN PRINT "first wrong pixels:"; report$
PRINT "tiled PAINT wrong pixels:"; bad
