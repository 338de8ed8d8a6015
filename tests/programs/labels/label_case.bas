' Labels are found without regard to case, whatever statement names them.
GOTO skip
PRINT "not skipped"
SKIP:
PRINT "goto"
GOSUB Sub.One
ON 2 GOTO first, SECOND
first:
PRINT "wrong"
second:
ON 1 GOSUB sub.one
RESTORE tabLE
READ a
PRINT "restore"; a
ON ERROR GOTO HANDLER
ERROR 5
PRINT "skipped"
go.on:
PRINT "resumed"
ON ERROR GOTO trap.again
ERROR 6
PRINT "after resume next"
ON TIMER(1) GOSUB TICK
ON ERROR GOTO 0
CheckSub
PRINT "after CheckSub"
GOSUB back.to
PRINT "not reached"
Landing:
PRINT "return label"
END

sub.ONE:
PRINT "gosub"
RETURN

Table:
DATA 42

handler:
PRINT "handler"; ERR
RESUME GO.ON

Trap.Again:
PRINT "again"; ERR
RESUME NEXT

tick:
RETURN

BACK.TO:
RETURN landing

sub.trap:
PRINT "module trap"; ERR
RESUME NEXT

SUB CheckSub
    ON ERROR GOTO Sub.Trap
    ERROR 9
    PRINT "sub goes on"
END SUB
