' A window the user resizes: _RESIZE turns true once, and _RESIZEWIDTH and _RESIZEHEIGHT give
' the size the window was given. The test resizes the window through xdotool.
$RESIZE:ON
PRINT "before"; _RESIZE
t! = TIMER
DO
    _LIMIT 100
LOOP UNTIL _RESIZE OR TIMER - t! > 20
PRINT "size"; _RESIZEWIDTH; _RESIZEHEIGHT
PRINT "again"; _RESIZE
SYSTEM
