' A FOR loop cannot count with a STRING counter.
FOR i% = 1 TO 3
NEXT
FOR name$ = "a" TO "c"
NEXT name$
