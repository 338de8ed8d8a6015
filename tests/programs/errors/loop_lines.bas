' Every error and ERL names the numbered line the failing statement stands on, also when a loop,
' a GOSUB's RETURN or RESUME comes back into the middle of that line.
ON ERROR GOTO 1000
PRINT "x"
10 FOR i = 1 TO 3: ERROR 5: NEXT
20 FOR j = 1 TO 2: PRINT j: IF j = 2 THEN x = 1 / 0
30 NEXT j
40 k = 0: DO: k = k + 1: ERROR 6
50 LOOP UNTIL k = 2
60 k = 0: WHILE k < 2: k = k + 1: ERROR 7
70 WEND
80 FOR k = 1 TO 2: GOSUB 500: ERROR 8: NEXT
90 y = 0: FOR k = 1 TO 1: z = 5 / y: NEXT
100 FOR k = 1 TO 2
    ERROR 9
110 NEXT
120 END
500 RETURN
1000 PRINT "ERR"; ERR; "ERL"; ERL
1010 IF ERR = 11 AND y = 0 THEN y = -1: RESUME
1020 RESUME NEXT
