' TIME$ = and DATE$ = set the program's own clock: TIME$, DATE$ and TIMER read the set time
' moving on from then. Text in no classic form is Illegal function call and changes nothing.
ON ERROR GOTO h
TIME$ = "00:00:00"
PRINT LEFT$(TIME$, 5); TIMER < 60
TIME$ = "10:00:00"
PRINT TIMER >= 36000 AND TIMER < 36060
TIME$ = "7": PRINT LEFT$(TIME$, 5)
TIME$ = "13:5": PRINT LEFT$(TIME$, 5)
DATE$ = "02-28-2001": PRINT DATE$
' at midnight the date moves on with the time
TIME$ = "23:59:59"
d$ = DATE$
DO: LOOP UNTIL DATE$ <> d$
PRINT DATE$; " "; LEFT$(TIME$, 5)
DATE$ = "1/2/99": PRINT DATE$
DATE$ = "02/29/2000": PRINT DATE$
DATE$ = "12-31-79": PRINT DATE$
PRINT "refused:"
FOR i = 1 TO 7
  READ t$
  TIME$ = t$
NEXT
FOR i = 1 TO 7
  READ d$
  DATE$ = d$
NEXT
PRINT DATE$; " "; LEFT$(TIME$, 2)
END
h: PRINT ERR;: RESUME NEXT
DATA "24:00:00", "12:60", "12:00:60", "ab", "", "12:00:00:00", " 12"
DATA "02-30-2001", "13-01-2001", "01-01-1979", "2001-01-01", "02-29-2001", "1-1-2100", "01-01-2001x"
