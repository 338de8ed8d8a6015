' String-building kernel: a 1,000,000-character string built by concatenation in a loop, then
' scanned character by character with MID$ and for a pattern with INSTR.
DEFLNG A-Z
s$ = ""
FOR i = 1 TO 1000000
  s$ = s$ + CHR$(65 + i MOD 26)
NEXT i
count = 0
FOR i = 1 TO LEN(s$)
  IF MID$(s$, i, 1) = "Q" THEN count = count + 1
NEXT i
found = 0
p = INSTR(s$, "XYZ")
DO WHILE p > 0
  found = found + 1
  p = INSTR(p + 1, s$, "XYZ")
LOOP
PRINT LEN(s$); count; found
