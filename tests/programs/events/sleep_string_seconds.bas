' Text where a wait takes its seconds is a type mismatch, told once: the compile ends with the
' count of errors, not with a crash over the stand-in value.
s$ = "1"
SLEEP "1"
_DELAY s$
ON TIMER(s$) GOSUB tick
END
tick: RETURN
