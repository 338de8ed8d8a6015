' A label followed on its line by statements: the label, then each statement.
DECLARE SUB Cnt ()
Cnt: Cnt: Cnt
PRINT "main"; n
Again: PRINT "after label": Cnt
IF n < 3 THEN GOTO Again
Cnt
SUB Cnt
    SHARED n
    n = n + 1
    PRINT "Cnt"; n
END SUB
