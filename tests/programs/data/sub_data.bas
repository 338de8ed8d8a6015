' DATA written inside a SUB belongs to the module's one DATA list: the main program reads it in
' program order, and the SUB goes on from where the main program stopped.
READ a, b$
PRINT a; b$
ShowRest
RESTORE
READ a
PRINT a
SUB ShowRest
    READ c
    PRINT c
    DATA 1, "two"
    DATA 3
END SUB
