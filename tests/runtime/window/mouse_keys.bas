' The mouse and the keyboard as a polling program sees them: the test moves the mouse, clicks
' and types through xdotool; the program prints what it saw until Escape.
tell "polling"
DO
    k = _KEYHIT
    IF k > 0 THEN PRINT "key"; k
    IF k = 97 THEN PRINT "held"; _KEYDOWN(97): tell "held"
    DO WHILE _MOUSEINPUT
        IF _MOUSEBUTTON(1) AND NOT held THEN PRINT "click"; _MOUSEX; _MOUSEY
        held = _MOUSEBUTTON(1)
    LOOP
    _LIMIT 200
LOOP UNTIL k = 27
PRINT "up"; _KEYDOWN(97)
SYSTEM

' Adds a line to ready.log, which the test waits for before it sends the next input.
SUB tell (what$)
    f = FREEFILE
    OPEN "ready.log" FOR APPEND AS #f
    PRINT #f, what$
    CLOSE #f
END SUB
