' SLEEP and _DELAY take about the time asked (checked loosely).
DECLARE FUNCTION Elapsed! (since!)
t! = TIMER
SLEEP 1
d! = Elapsed!(t!)
IF d! >= .8 AND d! < 5 THEN PRINT "SLEEP 1 ok" ELSE PRINT "SLEEP 1 took"; d!
t! = TIMER
_DELAY .2
d! = Elapsed!(t!)
IF d! >= .15 AND d! < 3 THEN PRINT "_DELAY .2 ok" ELSE PRINT "_DELAY .2 took"; d!
t! = TIMER
SLEEP 0
_DELAY -1
d! = Elapsed!(t!)
IF d! < .5 THEN PRINT "no wait ok" ELSE PRINT "no wait took"; d!
END
FUNCTION Elapsed! (since!)
' TIMER goes back to 0 at midnight
d! = TIMER - since!
IF d! < 0 THEN d! = d! + 86400
Elapsed! = d!
END FUNCTION
