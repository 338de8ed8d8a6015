' INPUT # of numbers written in every form a number item takes: whole numbers up to 15 digits
' and beyond, signs, type suffixes, fractions, exponents with E and D, and &H.
OPEN "NUMS.TXT" FOR OUTPUT AS #1
PRINT #1, "12345678901234, 123456789012345, 1234567890123456, 99999999999999999999"
PRINT #1, "-0, +42, 7%, 3&, 5!, 6#, 8@, 1D3, 2.5, -1E-2"
PRINT #1, "  -999999999999999  ,  17  , &H1F, 0000000000000000042"
CLOSE #1
OPEN "NUMS.TXT" FOR INPUT AS #1
DO WHILE NOT EOF(1)
  INPUT #1, v#
  PRINT v#
LOOP
CLOSE #1
OPEN "NUMS.TXT" FOR OUTPUT AS #1
PRINT #1, "2147483647, -2147483648, -32768, 32767%"
CLOSE #1
OPEN "NUMS.TXT" FOR INPUT AS #1
INPUT #1, a&, b&, c%, d%
PRINT a&; b&; c%; d%
CLOSE #1
KILL "NUMS.TXT"
