' RETURN and RESUME come back to the right place among many continuations: GOSUB sites at module
' level, through ON n GOSUB and in a SUB, with ON ERROR making every statement a place to resume
' at; RETURN line, RESUME, RESUME NEXT and RESUME line; GOSUB inside an error handler and inside
' an event handler.
DECLARE SUB Work (n%)
ON ERROR GOTO handler
FOR i% = 1 TO 3
    GOSUB a: PRINT "back at a"; i%
    GOSUB b: PRINT "back at b"; i%
    ON i% GOSUB a, b, c: PRINT "back at on"; i%
NEXT
GOSUB a
PRINT "back at a once more"
d% = 0
y% = 6 \ d%: PRINT "retried"; y%
ERROR 7
PRINT "after error 7"
GOSUB jump
PRINT "not here"
100 PRINT "at 100 by RETURN 100"
Work 2
ON TIMER(1) GOSUB tick
TIMER ON
t! = TIMER
DO: LOOP UNTIL ticked% OR TIMER - t! > 5
TIMER OFF
PRINT "ticked"; ticked%
ERROR 9
PRINT "not here either"
200 PRINT "at 200 by RESUME 200"
END

a: PRINT "in a": RETURN
b: PRINT "in b": GOSUB a: PRINT "b again": RETURN
c: PRINT "in c": RETURN
jump: PRINT "in jump": RETURN 100
tick: GOSUB a: ticked% = -1: RETURN

handler:
    PRINT "error"; ERR
    GOSUB a
    IF ERR = 11 THEN d% = 2: RESUME
    IF ERR = 9 THEN RESUME 200
    RESUME NEXT

SUB Work (n%)
    FOR k% = 1 TO n%
        GOSUB w1
        GOSUB w2
    NEXT
    EXIT SUB
w1: PRINT "w1"; k%: RETURN
w2: PRINT "w2"; k%: RETURN
END SUB
