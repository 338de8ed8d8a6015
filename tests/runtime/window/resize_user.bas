' A window the user resizes: _RESIZE turns true once, and _RESIZEWIDTH and _RESIZEHEIGHT give
' the size the window was given. The test resizes the window through xdotool.
$RESIZE:ON
PRINT "before"; _RESIZE
tell "polling"
t! = TIMER
DO
    _LIMIT 100
LOOP UNTIL _RESIZE OR TIMER - t! > 60
PRINT "size"; _RESIZEWIDTH; _RESIZEHEIGHT
PRINT "again"; _RESIZE
SYSTEM

' Adds a line to ready.log, which the test waits for before it sends the next input.
SUB tell (what$)
    f = FREEFILE
    OPEN "ready.log" FOR APPEND AS #f
    PRINT #f, what$
    CLOSE #f
END SUB
