' A sound handle that is not open is an illegal function call.
h = _SNDOPEN("files/square660.wav")
_SNDCLOSE h
PRINT "closed"
_SNDPLAY h
PRINT "not reached"
