' Without an audio device (none is loaded under the test runs) the program goes on silently,
' and the notes still take their time.
DECLARE FUNCTION Elapsed! (since!)
t! = TIMER
PLAY "T120 L4 O3 A"
PRINT "the note took its time:"; Elapsed!(t!) >= .45
BEEP
PRINT "done"
END
FUNCTION Elapsed! (since!)
' TIMER goes back to 0 at midnight
d! = TIMER - since!
IF d! < 0 THEN d! = d! + 86400
Elapsed! = d!
END FUNCTION
