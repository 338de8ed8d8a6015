' A looping sound plays on past its end until it is stopped; stopping rewinds it and ends a
' pause. A file that cannot be played is not found.
DECLARE FUNCTION Elapsed! (since!)
h = _SNDOPEN("files/square660.wav")
_SNDLOOP h
t! = TIMER
DO: LOOP UNTIL Elapsed!(t!) > .6
PRINT "looping past its end:"; _SNDPLAYING(h)
_SNDSTOP h
PRINT "stopped:"; _SNDPLAYING(h); _SNDGETPOS(h)
_SNDBAL h, -1
_SNDPLAY h
_SNDPAUSE h
PRINT "paused:"; _SNDPAUSED(h); _SNDPLAYING(h)
_SNDSTOP h
PRINT "after stop:"; _SNDPAUSED(h)
_SNDPLAYFILE "files/none.ogg"
PRINT "not reached"
END
FUNCTION Elapsed! (since!)
' TIMER goes back to 0 at midnight
d! = TIMER - since!
IF d! < 0 THEN d! = d! + 86400
Elapsed! = d!
END FUNCTION
