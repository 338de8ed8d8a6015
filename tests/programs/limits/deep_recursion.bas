' Recursion deep enough to spend the stack ends with Out of stack space at the call, even
' with a handler: a program cannot go on where no stack is left. A deep but finite one works.
DECLARE FUNCTION depth& (n&)
DECLARE SUB dive (n&)
ON ERROR GOTO trapped
PRINT depth&(100000)
dive 1
PRINT "not reached"
END
trapped:
PRINT "trapped"; ERR
RESUME NEXT

FUNCTION depth& (n&)
    IF n& = 0 THEN depth& = 0 ELSE depth& = depth&(n& - 1) + 1
END FUNCTION

SUB dive (n&)
    dive n& + 1
END SUB
