' ON ERROR RESUME NEXT inside a SUB goes on with the SUB's next statement; switched on in the
' main program, it goes on after the statement that called the failing SUB.
DECLARE SUB OwnTrap ()
DECLARE SUB NoTrap ()
CALL OwnTrap
PRINT "after OwnTrap, ERR ="; ERR
ON ERROR RESUME NEXT
CALL NoTrap
PRINT "after NoTrap, ERR ="; ERR

SUB OwnTrap
ON ERROR RESUME NEXT
z = 0
PRINT "in OwnTrap"
x = 1 / z
PRINT "OwnTrap goes on"
END SUB

SUB NoTrap
PRINT "in NoTrap"
ERROR 6
PRINT "never"
END SUB
