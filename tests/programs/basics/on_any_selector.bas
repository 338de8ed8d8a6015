' ON n GOTO and ON n GOSUB take any expression as the selector: a keyword function, NOT, a
' hexadecimal number, ERR or TIMER. Each selector is evaluated once.
DECLARE FUNCTION Pick% (n%)
k$ = "N"
ON INSTR("YNQ", k$) GOSUB yes, no, quit
RANDOMIZE 7
ON INT(RND * 3) + 1 GOTO r1, r2, r3
PRINT "no jump": GOTO afterRnd
r1: PRINT "rnd jumped": GOTO afterRnd
r2: PRINT "rnd jumped": GOTO afterRnd
r3: PRINT "rnd jumped"
afterRnd:
a$ = "ab"
ON LEN(a$) GOSUB one, two
x = -2
ON ABS(x) GOSUB one, two
ON VAL("1") GOSUB one, two
c$ = "B"
ON ASC(c$) - 64 GOSUB one, two
ON SGN(x) + 2 GOSUB one, two, three
x = 2.6
ON CINT(x) GOSUB one, two, three
x = -2
ON NOT x GOSUB one, two
ON &H3 GOSUB one, two, three
ON TIMER * 0 + 2 GOSUB one, two
ON Pick%(2) GOSUB one, two
ON ERROR GOTO handler
ERROR 11
ERROR 2
PRINT "after the handler"
END

yes: PRINT "yes": RETURN
no: PRINT "no": RETURN
quit: PRINT "quit": RETURN
one: PRINT "one": RETURN
two: PRINT "two": RETURN
three: PRINT "three": RETURN

handler:
ON ERR GOTO e1, e2
ON ERR - 9 GOTO e10, e11
PRINT "no error jump": RESUME NEXT
e1: PRINT "error 1": RESUME NEXT
e2: PRINT "error 2": RESUME NEXT
e10: PRINT "error 10": RESUME NEXT
e11: PRINT "error 11": RESUME NEXT

FUNCTION Pick% (n%)
    PRINT "Pick% called"
    Pick% = n%
END FUNCTION
