' Text where SOUND and the sound handles take numbers.
SOUND "high", 2
SOUND 440, "long"
_SNDVOL 1, "loud"
x = _SNDLEN("tune")
