' MB queues the notes and goes on at once; MF waits until they have sounded. The notes still
' queued when the program ends are heard to their end.
DECLARE FUNCTION Elapsed! (since!)
t! = TIMER
PLAY "MF T120 L4 O3 C"
PRINT "foreground waited:"; Elapsed!(t!) >= .45
t! = TIMER
PLAY "MB T120 L2 O3 E G"
PRINT "background went on:"; Elapsed!(t!) < 1.5
SOUND 600, 9.1
PRINT "queued"
END
FUNCTION Elapsed! (since!)
' TIMER goes back to 0 at midnight
d! = TIMER - since!
IF d! < 0 THEN d! = d! + 86400
Elapsed! = d!
END FUNCTION
