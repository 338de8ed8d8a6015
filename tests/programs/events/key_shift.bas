' Keys defined with a shift state are trapped only with that state: Ctrl+A is the byte 1,
' Shift+B a capital B, Alt+C the byte 0 and the scan code 46 ("."). Keys no trap takes stay
' for INKEY$.
ON KEY(15) GOSUB ctrla: ON KEY(16) GOSUB shiftb: ON KEY(17) GOSUB altc: ON KEY(18) GOSUB plaind
KEY 15, CHR$(4) + CHR$(30)
KEY 16, CHR$(2) + CHR$(48)
KEY 17, CHR$(8) + CHR$(46)
KEY 18, CHR$(0) + CHR$(32)
KEY(0) ON
DO
    k$ = INKEY$
    IF k$ <> "" THEN PRINT "INKEY$ "; k$
LOOP UNTIL k$ = "q"
END
ctrla: PRINT "Ctrl+A": RETURN
shiftb: PRINT "Shift+B": RETURN
altc: PRINT "Alt+C": RETURN
plaind: PRINT "d": RETURN
