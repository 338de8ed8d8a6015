' RESUME with no error being handled and RETURN without GOSUB are errors a trap takes at the
' statement itself; an error in the test at a loop's end resumes after the loop.
ON ERROR GOTO h
PRINT "a"
RETURN
PRINT "b"
RESUME NEXT
PRINT "c"
RESUME 100
PRINT "d"
RESUME
PRINT "e"
DO: PRINT "body": LOOP UNTIL 1 / 0
PRINT "after until"
n = 0
DO
    n = n + 1
LOOP WHILE n / (2 - n) < 5
PRINT "after while"; n
Own
PRINT "end"
END
100 PRINT "line 100"
h:
PRINT "ERR"; ERR
RESUME NEXT

SUB Own
    ON ERROR GOTO own.h
    RESUME
    PRINT "in Own"
    EXIT SUB
own.h:
    PRINT "Own ERR"; ERR
    RESUME NEXT
END SUB
