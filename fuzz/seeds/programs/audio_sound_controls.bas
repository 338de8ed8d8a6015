' A sound started at a position, at half volume; a copy of a handle; a file played without one.
DECLARE FUNCTION Elapsed! (since!)
h = _SNDOPEN("files/square660.wav")
_SNDSETPOS h, .1
PRINT "position:"; _SNDGETPOS(h)
c = _SNDCOPY(h)
PRINT "copy:"; c > 0 AND c <> h; _SNDLEN(c); _SNDPLAYING(c)
_SNDVOL h, .5
_SNDPLAY h
DO WHILE _SNDPLAYING(h): LOOP
_SNDCLOSE c
_SNDPLAYFILE "files/sine550.ogg", 1, 1
t! = TIMER
DO: LOOP UNTIL Elapsed!(t!) > .8
PRINT "done"
END
FUNCTION Elapsed! (since!)
' TIMER goes back to 0 at midnight
d! = TIMER - since!
IF d! < 0 THEN d! = d! + 86400
Elapsed! = d!
END FUNCTION
