' A label after the last statement of a procedure or of the program leads to its end: the code
' a GOTO skips with it is not run.
SUB Check (v)
    IF v < 0 THEN GOTO Done
    PRINT "ok"; v
Done:
END SUB

Check -1
Check 5
IF 1 THEN GOTO Finish
PRINT "skipped at module level"
Finish:
