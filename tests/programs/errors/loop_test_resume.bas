' An error in a loop's test on a pass after the first: RESUME NEXT goes on after the loop and
' RESUME runs the test again, naming the test's line again, in the main program and in a SUB
' with a handler of its own or under ON ERROR RESUME NEXT.
DECLARE SUB InSub ()
DECLARE SUB InSubResumeNext ()
DECLARE FUNCTION Tick% ()
DIM SHARED ticks
ON ERROR GOTO 900
10 mode = 0: k = 0: n = 0
20 WHILE 6 \ (2 - k)
30 k = k + 1: n = n + 1
40 WEND
50 PRINT "WHILE, RESUME NEXT: n ="; n
60 mode = 1: k = 0: n = 0
70 WHILE 6 \ (2 - k)
80 k = k + 1: n = n + 1
90 WEND
100 PRINT "WHILE, RESUME: n ="; n; "k ="; k
110 mode = 0: k = 0: n = 0
120 DO WHILE 6 \ (2 - k)
130 k = k + 1: n = n + 1
140 LOOP
150 PRINT "DO WHILE, RESUME NEXT: n ="; n
160 mode = 1: k = 0: n = 0
170 DO UNTIL 6 \ (2 - k) = 0
180 k = k + 1: n = n + 1
190 LOOP
200 PRINT "DO UNTIL, RESUME: n ="; n; "k ="; k
210 mode = 1: k = 0: n = 0
220 DO
230 k = k + 1: n = n + 1
240 LOOP WHILE 6 \ (2 - k)
250 PRINT "LOOP WHILE, RESUME: n ="; n; "k ="; k
260 mode = 0: n = 0
270 FOR t = 1 TO 2: k = 0
280 WHILE 6 \ (2 - k): k = k + 1: n = n + 1: WEND
290 NEXT
300 PRINT "WHILE in FOR, RESUME NEXT: n ="; n
310 ON ERROR RESUME NEXT
320 k = 0: n = 0
330 DO WHILE Tick% + 6 \ (2 - k): k = k + 1: n = n + 1: LOOP
340 PRINT "ON ERROR RESUME NEXT: n ="; n
350 CALL InSub: CALL InSubResumeNext
360 END
900 PRINT " ERR"; ERR; "ERL"; ERL
910 guard = guard + 1: IF guard > 30 THEN PRINT "stuck": END
920 IF mode = 0 THEN RESUME NEXT
930 tries = tries + 1: IF tries = 2 THEN k = 10: tries = 0
940 RESUME

SUB InSub
    ON ERROR GOTO SubHandler
    k = 0: n = 0
    WHILE 6 \ (2 - k)
        k = k + 1
        n = n + 1
    WEND
    PRINT "SUB WHILE, RESUME NEXT: n ="; n
    k = 0: n = 0: again = -1
    DO UNTIL 6 \ (2 - k) = 0
        k = k + 1
        n = n + 1
    LOOP
    PRINT "SUB DO UNTIL, RESUME: n ="; n; "k ="; k
    EXIT SUB
SubHandler:
    PRINT " SUB ERR"; ERR
    g = g + 1: IF g > 30 THEN PRINT "stuck": END
    IF again THEN k = 10: RESUME
    RESUME NEXT
END SUB

SUB InSubResumeNext
    ON ERROR RESUME NEXT
    k = 0: n = 0
    WHILE Tick% + 6 \ (2 - k): k = k + 1: n = n + 1: WEND
    PRINT "SUB ON ERROR RESUME NEXT: n ="; n
END SUB

FUNCTION Tick%
    ticks = ticks + 1
    IF ticks > 50 THEN PRINT "stuck": END
    Tick% = 0
END FUNCTION
