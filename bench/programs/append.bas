' String-append kernel: a 10,000,000-character string grown two characters at a time.
DEFLNG A-Z
s$ = ""
FOR i = 1 TO 5000000
  s$ = s$ + "ab"
NEXT i
PRINT LEN(s$)
