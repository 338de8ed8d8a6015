' A SUB that makes strings, called a million times, keeps the program's memory flat: its local
' strings, the copies of its string arguments, the results of string FUNCTIONs, its fixed-length
' string buffers, its record's strings and its dynamic arrays are released.
TYPE Named
    Nm AS STRING * 12
    Note AS STRING
END TYPE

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
FOR i& = 1 TO 50000
    Grid i&
NEXT
grown& = rt_working_set_kb& - before&
IF grown& < 4096 THEN PRINT "flat" ELSE PRINT "grew by"; grown&; "KiB"

SUB Work (t$, n&)
    DIM f AS STRING * 16
    f = t$
    a$ = t$ + t$
    b$ = Wrap$(a$ + "!")
    t$ = b$
    IF n& = 0 THEN PRINT b$
END SUB

SUB Grid (n&)
    DIM r AS Named, d(n& MOD 3 + 20)
    r.Nm = "grid": r.Note = r.Nm + r.Nm
    d(1) = n&
END SUB

FUNCTION Wrap$ (s$)
    Wrap$ = "(" + s$ + ")"
END FUNCTION
