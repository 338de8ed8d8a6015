' _MOUSEWHEEL is the wheel's turn in the current mouse event: -1 for a notch away from the user,
' 1 for one towards the user, 0 in an event of a move or a button. The test turns the wheel and
' clicks through xdotool; the program prints what it saw until Escape.
tell "polling"
DO
    k = _KEYHIT
    DO WHILE _MOUSEINPUT
        IF _MOUSEWHEEL THEN PRINT "wheel"; _MOUSEWHEEL; _MOUSEX; _MOUSEY
        IF _MOUSEBUTTON(1) AND NOT held THEN PRINT "click"; _MOUSEWHEEL: tell "clicked"
        held = _MOUSEBUTTON(1)
    LOOP
    _LIMIT 200
LOOP UNTIL k = 27
SYSTEM

' Adds a line to ready.log, which the test waits for before it sends the next input.
SUB tell (what$)
    f = FREEFILE
    OPEN "ready.log" FOR APPEND AS #f
    PRINT #f, what$
    CLOSE #f
END SUB
