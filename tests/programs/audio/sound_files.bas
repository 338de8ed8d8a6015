' Sound files: a WAV file (8-bit mono at 11025 Hz, converted on loading) and an OGG Vorbis file,
' with their handles, lengths, positions and states; then samples the program makes itself.
h = _SNDOPEN("files/square660.wav")
PRINT "opened:"; h > 0
PRINT "length:"; INT(_SNDLEN(h) * 100 + .5) / 100
PRINT "playing before:"; _SNDPLAYING(h)
_SNDPLAY h
PRINT "playing now:"; _SNDPLAYING(h)
DO WHILE _SNDPLAYING(h): LOOP
PRINT "position after:"; _SNDGETPOS(h)
_SNDCLOSE h
o = _SNDOPEN("files/sine550.ogg")
PRINT "ogg length:"; INT(_SNDLEN(o) * 100 + .5) / 100
_SNDPLAY o
_SNDPAUSE o
PRINT "paused:"; _SNDPAUSED(o); _SNDPLAYING(o)
_SNDPLAY o
DO WHILE _SNDPLAYING(o): LOOP
PRINT "missing:"; _SNDOPEN("files/none.wav")
PRINT "rate:"; _SNDRATE
FOR i = 1 TO 8820
    _SNDRAW SIN(6.2831853# * 300 * i / 44100) * .3
NEXT
PRINT "raw queued:"; _SNDRAWLEN > 0
DO WHILE _SNDRAWLEN > 0: LOOP
PRINT "done"
