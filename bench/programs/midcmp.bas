' String-compare kernel: a three-character MID$ compared with a constant at every place of a
' 100,000-character text, 100 times over: a temporary made, compared and let go each time.
DEFLNG A-Z
s$ = ""
FOR i = 1 TO 100000
  s$ = s$ + CHR$(97 + i MOD 26)
NEXT i
count = 0
FOR r = 1 TO 100
  FOR i = 1 TO 99998
    IF MID$(s$, i, 3) = "abc" THEN count = count + 1
  NEXT i
NEXT r
PRINT count
