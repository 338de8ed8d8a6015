' With an error trapped, RND after an operand that failed draws nothing: a seeded sequence goes
' on where it stood, whether RND follows the failed operand or takes it as its argument, at
' module level, under ON ERROR RESUME NEXT, in a SUB the error leaves and in a FUNCTION with a
' handler of its own. Each case starts the same sequence again and shows whether the next
' number is the one a run without the failed statement draws.
DECLARE SUB InSub ()
DECLARE FUNCTION Local! ()
x = RND(-3)
want = RND
ON ERROR GOTO Handler
z = 0
x = RND(-3): y = 1 / z + RND
PRINT "after 1 / z + RND:"; RND = want
x = RND(-3): y = RND(LEN(STRING$(-1, "x")) + 1)
PRINT "after RND(failed):"; RND = want
x = RND(-3): CALL InSub
PRINT "in a SUB:"; RND = want
x = RND(-3): y = Local!
PRINT "in a FUNCTION:"; RND = want
ON ERROR RESUME NEXT
x = RND(-3): y = 1 / z + RND
PRINT "RESUME NEXT:"; RND = want
x = RND(-3): y = CINT(1E6) * RND(1)
PRINT "RESUME NEXT, RND(1):"; RND = want
x = RND(-3)
IF 1 / z < RND THEN PRINT "not here"
PRINT "IF condition:"; RND = want
END

Handler:
PRINT "error"; ERR
RESUME NEXT

SUB InSub
    y = 1 / z + RND
    PRINT "not here either"
END SUB

FUNCTION Local!
    ON ERROR GOTO LocalHandler
    Local! = SQR(-1) * RND
    EXIT FUNCTION
LocalHandler:
    PRINT "local error"; ERR
    RESUME NEXT
END FUNCTION
