' Notes, lengths, octaves, dots, pauses, articulation and tempo of PLAY, then SOUND and BEEP.
PLAY "ML T240 O3 L4 A"
PLAY "P8"
PLAY "O4 C8"
PLAY ">c16."
PLAY "<<A-"
PLAY "n46"
PLAY "MN L2 E"
PLAY "MS L4 O3 A"
n$ = "ML O2 G#"
PLAY n$
SOUND 1000, 4.55
SOUND 2000, .91
BEEP
PRINT "done"
