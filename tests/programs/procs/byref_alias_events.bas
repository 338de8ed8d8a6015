' An event handler that runs while a SUB waits changes the variable the SUB was given: the SUB
' sees each change through its parameter, and its own change at the end keeps the handler's.
DECLARE SUB WaitFor (v, n)
ticks = 0
ON TIMER(.1) GOSUB Tick
TIMER ON
WaitFor ticks, 3
PRINT "after:"; ticks
END

Tick:
ticks = ticks + 1
IF ticks = 3 THEN TIMER OFF
RETURN

SUB WaitFor (v, n)
    t! = TIMER
    DO
    LOOP UNTIL v >= n OR TIMER - t! > 5
    PRINT "seen:"; v >= n
    v = v + 100
END SUB
