' The window has the focus the test gives it; Alt+Enter switches full screen and back while
' _ALLOWFULLSCREEN lets it, and reaches the program as Enter once it does not. The test presses
' the keys through xdotool, each once the program has told it is ready for it.
PRINT "focus"; _WINDOWHASFOCUS
tell "windowed"
PRINT "full"; waitfull(-1)
tell "full"
PRINT "full"; waitfull(0)
_ALLOWFULLSCREEN _OFF
PRINT "ready"
tell "typing"
DO: k$ = INKEY$: _LIMIT 100: LOOP UNTIL LEN(k$)
PRINT "key"; ASC(k$); "full"; _FULLSCREEN <> 0
SYSTEM

' Waits up to 60 seconds for full screen to be on (-1) or off (0).
FUNCTION waitfull (want)
    t! = TIMER
    DO
        _LIMIT 100
        k$ = INKEY$
    LOOP UNTIL (_FULLSCREEN <> 0) = want OR TIMER - t! > 60
    waitfull = _FULLSCREEN <> 0
END FUNCTION

' Adds a line to ready.log, which the test waits for before it sends the next input.
SUB tell (what$)
    f = FREEFILE
    OPEN "ready.log" FOR APPEND AS #f
    PRINT #f, what$
    CLOSE #f
END SUB
