' Fannkuch-redux for n = 9: the checksum and the largest number of pancake flips.
DEFLNG A-Z
n = 9
DIM perm(15), perm1(15), cnt(15)
FOR i = 0 TO n - 1: perm1(i) = i: NEXT
r = n: permCount = 0: checksum = 0: maxFlips = 0
DO
  WHILE r <> 1: cnt(r - 1) = r: r = r - 1: WEND
  FOR i = 0 TO n - 1: perm(i) = perm1(i): NEXT
  flips = 0
  k = perm(0)
  WHILE k <> 0
    i = 0: j = k
    WHILE i < j
      t = perm(i): perm(i) = perm(j): perm(j) = t
      i = i + 1: j = j - 1
    WEND
    flips = flips + 1
    k = perm(0)
  WEND
  IF flips > maxFlips THEN maxFlips = flips
  IF permCount MOD 2 = 0 THEN checksum = checksum + flips ELSE checksum = checksum - flips
  DO
    IF r = n THEN
      PRINT checksum
      PRINT "Pfannkuchen("; n; ") ="; maxFlips
      END
    END IF
    perm0 = perm1(0)
    FOR i = 0 TO r - 1: perm1(i) = perm1(i + 1): NEXT
    perm1(r) = perm0
    cnt(r) = cnt(r) - 1
    IF cnt(r) > 0 THEN EXIT DO
    r = r + 1
  LOOP
  permCount = permCount + 1
LOOP
