' ON TIMER handlers run at their time during _DELAY; a trapped event ends SLEEP early; the
' interval counts from TIMER ON.
ON TIMER(1) GOSUB Tick
TIMER ON
_DELAY 2.7
PRINT "after _DELAY:"; ticks
t! = TIMER
SLEEP 10
PRINT "SLEEP ended early:"; TIMER - t! < 5; ticks
TIMER OFF
_DELAY 1.5
TIMER ON
_DELAY .5
PRINT "after TIMER ON:"; ticks
TIMER OFF
END

Tick:
ticks = ticks + 1
PRINT "tick"; ticks
RETURN
