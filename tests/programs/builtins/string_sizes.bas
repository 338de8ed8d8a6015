' Strings at the lengths where the runtime changes how it copies, compares and keeps them:
' short texts copied byte by byte, blocks of four sizes reused, longer ones from the heap.
DEFLNG A-Z
DIM keep$(40)
FOR round = 1 TO 3
  FOR k = 0 TO 40
    keep$(k) = STRING$((k * 37 + round * 11) MOD 260, CHR$(65 + k MOD 26))
  NEXT
  ok = -1
  FOR k = 0 TO 40
    n = (k * 37 + round * 11) MOD 260
    IF LEN(keep$(k)) <> n OR keep$(k) <> STRING$(n, CHR$(65 + k MOD 26)) THEN ok = 0
  NEXT
  PRINT "round"; round; ok
NEXT
FOR n = 14 TO 18
  a$ = STRING$(n, "x") + "y"
  b$ = LEFT$(a$, n) + MID$(a$, n + 1)
  PRINT n; LEN(a$); a$ = b$; a$ = LEFT$(b$, n); a$ > LEFT$(b$, n); MID$(a$, n, 2) = "xy"
NEXT
z$ = "ab" + CHR$(0) + "c"
PRINT z$ = "ab" + CHR$(0) + "c"; z$ = "ab" + CHR$(0) + "d"; z$ <> "ab"; LEN(z$ + z$)
PRINT STRING$(40, "q") = STRING$(39, "q") + "q"; STRING$(40, "q") = STRING$(39, "q") + "r"; "" = ""
s$ = ""
FOR i = 1 TO 100
  s$ = s$ + CHR$(48 + i MOD 10)
NEXT
s$ = s$ + s$
PRINT LEN(s$); RIGHT$(s$, 12); MID$(s$, 95, 10)
t = 0
FOR i = 1 TO 200
  t = t + LEN(DATE$) + LEN(LEFT$(TIME$, 5))
NEXT
PRINT t
