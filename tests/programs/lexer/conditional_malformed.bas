$IF WIN THEN
PRINT "a"
$ELSE ' the other systems
PRINT "b"
$END IF ' done
$ERROR
$IF
$WARNING
$LET
$END IF
