' A SUB that makes strings, called a million times, keeps the program's memory flat: its local
' strings, the copies of its string arguments and the results of string FUNCTIONs are released.
DECLARE LIBRARY
    FUNCTION rt_working_set_kb& ()
END DECLARE

FOR i& = 1 TO 1000
    Work "warm", i&
NEXT
before& = rt_working_set_kb&
FOR i& = 1 TO 1000000
    Work "abc", i&
NEXT
grown& = rt_working_set_kb& - before&
IF grown& < 4096 THEN PRINT "flat" ELSE PRINT "grew by"; grown&; "KiB"

SUB Work (t$, n&)
    a$ = t$ + t$
    b$ = Wrap$(a$ + "!")
    t$ = b$
    IF n& = 0 THEN PRINT b$
END SUB

FUNCTION Wrap$ (s$)
    Wrap$ = "(" + s$ + ")"
END FUNCTION
