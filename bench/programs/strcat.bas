' String-temporaries kernel: a million short strings cut with LEFT$ and MID$ and joined with
' +, each one looked at and let go.
DEFLNG A-Z
s$ = "The quick brown fox jumps over the lazy dog"
total = 0
FOR i = 1 TO 1000000
  t$ = LEFT$(s$, 4 + i MOD 7) + MID$(s$, i MOD 30 + 1, 6) + "-"
  total = total + LEN(t$) + ASC(MID$(t$, 3, 1))
NEXT i
PRINT total; t$
