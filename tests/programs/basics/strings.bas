' Concatenation and comparison of strings.
a$ = "Hello": b$ = "World"
c$ = a$ + ", " + b$ + "!"
PRINT c$
PRINT a$ = "Hello"; a$ <> "Hello"; a$ < b$; a$ > b$; "abc" < "abd"; "ab" < "abc"; "" < "a"
PRINT "B" >= "A"; "a" <= "A"; "x" + "y" = "xy"
empty$ = "": PRINT "["; empty$; "]"; unset$; "<"
n$ = "number " + 42: PRINT n$
d$ = c$: c$ = "changed": PRINT d$; " / "; c$
FOR i = 1 TO 3: r$ = r$ + "ab": NEXT: PRINT r$
PRINT 5 = "5"
' A string that grows by itself and by numbers.
g$ = "ab": g$ = g$ + g$: g$ = g$ + 7: g$ = g$ + (g$): PRINT g$
