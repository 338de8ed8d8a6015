' ON TIMER enters its handler while loops run, in the main program and inside a SUB, whose
' own variables survive the handler; TIMER STOP holds a tick back until TIMER ON.
DECLARE FUNCTION Elapsed! (since!)
DECLARE SUB WaitFor (n)
DIM SHARED ticks
ON TIMER(.2) GOSUB Tick
TIMER ON
CALL WaitFor(2)
PRINT "after the SUB, ticks:"; ticks
DO
LOOP UNTIL ticks = 4
TIMER STOP
t! = TIMER
DO
LOOP UNTIL Elapsed!(t!) > .5
PRINT "stopped, ticks:"; ticks
TIMER ON
DO
LOOP UNTIL ticks = 6
TIMER OFF
PRINT "ticks:"; ticks
END

Tick:
ticks = ticks + 1
PRINT "tick"; ticks
RETURN

SUB WaitFor (n)
k = 0
label$ = "local"
DO
  k = k + 1
LOOP UNTIL ticks >= n
PRINT label$; " loop ran:"; k > 0
END SUB
FUNCTION Elapsed! (since!)
' TIMER goes back to 0 at midnight
d! = TIMER - since!
IF d! < 0 THEN d! = d! + 86400
Elapsed! = d!
END FUNCTION
