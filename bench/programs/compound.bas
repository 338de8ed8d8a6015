' Compound interest: the growth of a deposit at 10,000 monthly rates over 1 to 480 months, and
' the rate's fractional powers; 9,600,000 powers of DOUBLE.
DEFDBL A-Z
DEFLNG I-N
total = 0
FOR i = 1 TO 10000
  rate = 1 + i / 1200000#
  FOR n = 1 TO 480
    total = total + rate ^ n + rate ^ (n / 7#)
  NEXT
NEXT
PRINT USING "##########.####"; total
