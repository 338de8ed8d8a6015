ON ERROR GOTO ended
DO
    c$ = INPUT$(1)
    n = n + 1
    IF c$ <> "." AND c$ <> CHR$(10) THEN PRINT "byte"; n; "is "; c$
LOOP
ended:
PRINT "bytes to the end:"; n
SYSTEM 5
