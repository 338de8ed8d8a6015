' Alt with a letter or a digit reaches the program as CHR$(0) + a scan code: the letter's own,
' 120 to 131 for 1 to 0, - and =. A key defined with the Alt shift state traps it, and the same
' key defined without a shift state traps only the plain letter. The test presses the keys
' through xdotool once the program has told it that it polls, and the plain keys once it
' has shown the last Alt key: a trap runs between any two statements, so each line is printed
' whole and a trapped key never races the key before it.
KEY 15, CHR$(8) + CHR$(30)
KEY 16, CHR$(0) + CHR$(30)
ON KEY(15) GOSUB alta: ON KEY(16) GOSUB plaina
KEY(15) ON: KEY(16) ON
tell "polling"
DO
    _LIMIT 100
    k$ = INKEY$
    IF LEN(k$) THEN
        l$ = "INKEY$"
        FOR i = 1 TO LEN(k$): l$ = l$ + STR$(ASC(MID$(k$, i, 1))) + " ": NEXT
        PRINT l$
        IF k$ = CHR$(0) + CHR$(131) THEN tell "alts"
    END IF
LOOP UNTIL k$ = "q"
SYSTEM

alta: PRINT "Alt+A trapped": RETURN
plaina: PRINT "a trapped": RETURN

' Adds a line to ready.log, which the test waits for before it sends the keys.
SUB tell (what$)
    f = FREEFILE
    OPEN "ready.log" FOR APPEND AS #f
    PRINT #f, what$
    CLOSE #f
END SUB
