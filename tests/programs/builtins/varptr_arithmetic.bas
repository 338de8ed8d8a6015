' VARPTR is a whole number whatever the variable's kind: arithmetic on it is exact.
x = 5: d# = 2.5: n% = 1: s$ = "a": q@ = 1
PRINT VARPTR(x) + 1 - VARPTR(x); VARPTR(d#) + 2 - VARPTR(d#); VARPTR(n%) + 3 - VARPTR(n%)
PRINT VARPTR(s$) * 2 - VARPTR(s$) * 2 + 7; VARPTR(q@) \ 1 = VARPTR(q@); VARPTR(x) > 0
