' KILL TIMER switches the timer off: no tick comes after it.
DECLARE FUNCTION Elapsed! (since!)
ON TIMER(.1) GOSUB Tick
TIMER ON
DO
LOOP UNTIL ticks = 2
KILL TIMER 1
t! = TIMER
DO
LOOP UNTIL Elapsed!(t!) > .5
PRINT "after KILL TIMER, ticks:"; ticks
END

Tick:
ticks = ticks + 1
RETURN

FUNCTION Elapsed! (since!)
' TIMER goes back to 0 at midnight
d! = TIMER - since!
IF d! < 0 THEN d! = d! + 86400
Elapsed! = d!
END FUNCTION
