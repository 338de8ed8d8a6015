' Without an audio device (none is loaded under the test runs) the program goes on silently,
' and the notes still take their time.
t! = TIMER
PLAY "T120 L4 O3 A"
PRINT "the note took its time:"; TIMER - t! >= .45
BEEP
PRINT "done"
