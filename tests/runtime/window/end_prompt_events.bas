' The end prompt is ended by a key pressed while it shows: a key pressed while the program was
' still busy and held down since (its repeats), the mouse, a resize, a lone Shift and a key let go
' all leave it waiting. The test presses its early key, then lets the program end by creating the
' file "go".
PRINT "busy"
tell "busy"
DO: LOOP UNTIL _FILEEXISTS("go")
PRINT "ended"
END

' Adds a line to ready.log, which the test waits for before it sends the next input.
SUB tell (what$)
    f = FREEFILE
    OPEN "ready.log" FOR APPEND AS #f
    PRINT #f, what$
    CLOSE #f
END SUB
