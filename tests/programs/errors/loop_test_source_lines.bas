' Without line numbers a loop's test that runs again after the body names its own source line.
ON ERROR GOTO h
k = 0
WHILE 6 \ (2 - k)
  k = k + 1
WEND
a1:
k = 0
DO
  k = k + 1
LOOP UNTIL 6 \ (2 - k) = 9
a2:
k = 0
DO WHILE 6 \ (2 - k)
  k = k + 1
LOOP
a3:
END
h:
PRINT "ERR"; ERR; "ERL"; ERL
n = n + 1
IF n = 1 THEN RESUME a1
IF n = 2 THEN RESUME a2
RESUME a3
