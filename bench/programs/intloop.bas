' Integer loop kernel: a sum of products and remainders in LONG arithmetic.
DEFLNG A-Z
total = 0
FOR i = 1 TO 200000000
  total = total + (i * 7) MOD 13
NEXT i
PRINT total
