' ON KEY traps fed from standard input: F1 is the byte 0 and the scan code 59 (";"), F2 the
' scan code 60 ("<"); KEY 15 defines x (scan code 45) as a key of its own. Keys that no trap
' takes stay for INKEY$, byte by byte.
ON KEY(1) GOSUB F1
ON KEY(2) GOSUB F2
ON KEY(15) GOSUB UserKey
KEY 15, CHR$(0) + CHR$(45)
KEY(1) ON
KEY(2) ON
KEY(15) ON
DO
  k$ = INKEY$
  IF k$ <> "" THEN PRINT "INKEY$"; ASC(k$)
LOOP UNTIL k$ = "q"
PRINT "done"
END

F1:
PRINT "F1 pressed"
RETURN
F2:
PRINT "F2 pressed"
KEY(2) OFF
RETURN
UserKey:
PRINT "x trapped"
RETURN
