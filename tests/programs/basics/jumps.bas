' GOTO to lines and labels, ON n GOTO with selectors in and out of range.
10 GOTO 30
20 PRINT "skipped"
30 PRINT "at 30"
GOTO there
PRINT "skipped too"
there:
PRINT "at label"
FOR k = 0 TO 4
  ON k GOTO 100, 200, 300
  PRINT k; "fell through"
  GOTO 400
100 PRINT k; "at 100": GOTO 400
200 PRINT k; "at 200": GOTO 400
300 PRINT k; "at 300"
400 NEXT
