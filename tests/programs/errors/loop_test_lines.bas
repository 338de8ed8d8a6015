' A loop's test that runs again after the body names the line the test stands on: WHILE's and
' DO WHILE's their own line, LOOP UNTIL's the LOOP line.
ON ERROR GOTO 1000
10 k = 0
20 WHILE 6 \ (2 - k)
30 k = k + 1
40 WEND
50 k = 0: DO
60 k = k + 1
70 LOOP UNTIL 6 \ (2 - k) = 9
80 k = 0: DO WHILE 6 \ (2 - k): k = k + 1
90 LOOP
100 END
1000 PRINT "ERR"; ERR; "ERL"; ERL
1010 n = n + 1: IF n = 1 THEN RESUME 50
1020 IF n = 2 THEN RESUME 80
1030 RESUME 100
