' The COMMON values go to the program CHAIN starts, even when that one starts another program
' (here with SHELL) before its COMMON statement takes them: the other program gets none.
COMMON n, s$
n = 77: s$ = "for lb3"
CHAIN "lb3"
