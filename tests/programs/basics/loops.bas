' Every FOR form, DO WHILE/UNTIL at the top and the bottom, WHILE/WEND and the loop exits.
FOR i = 10 TO 1: PRINT "never": NEXT: PRINT i
FOR i = 1 TO 3: PRINT i;: NEXT: PRINT i
FOR i = 3 TO 1 STEP -1: PRINT i;: NEXT: PRINT i
s = -1: FOR i = 3 TO 1 STEP s: PRINT i;: NEXT: PRINT
FOR i = 1 TO 3 STEP +1: PRINT i;: NEXT: PRINT
FOR x! = 0 TO 1 STEP .25: PRINT x!;: NEXT: PRINT x!
FOR d# = 1 TO 0 STEP -.5: PRINT d#;: NEXT: PRINT
FOR c@ = 1 TO 2: PRINT c@;: NEXT: PRINT c@
FOR l&& = 2147483646 TO 2147483648&&: PRINT l&&;: NEXT: PRINT
FOR k% = 1 TO 5 STEP 2: PRINT k%;: NEXT: PRINT k%
i = 100: FOR i = 1 TO i + 2: PRINT i;: NEXT: PRINT
n = 0: FOR z = 1 TO 3 STEP 0: n = n + 1: IF n = 4 THEN EXIT FOR
NEXT: PRINT "step 0 ran"; n
FOR z = 5 TO 1 STEP 0: PRINT "never": NEXT: PRINT "no pass"
FOR a = 1 TO 3
  FOR b = 1 TO 3
    IF b = 2 THEN EXIT FOR
    PRINT a * 10 + b;
  NEXT b
NEXT a
PRINT
n = 0: DO WHILE n < 3: n = n + 1: LOOP: PRINT n
DO UNTIL n = 0: n = n - 1: LOOP: PRINT n
DO: n = n + 1: LOOP WHILE n < 5: PRINT n
DO: n = n - 2: LOOP UNTIL n < 0: PRINT n
DO WHILE 0: PRINT "never": LOOP
DO: n = n + 1: IF n > 3 THEN EXIT DO
LOOP: PRINT n
WHILE n < 10: n = n * 2: WEND: PRINT n
FOR q = 1 TO 5
  DO
    EXIT FOR
  LOOP
NEXT: PRINT q
