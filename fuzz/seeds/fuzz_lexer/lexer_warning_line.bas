' A $WARNING is printed at once and does not stop the build; the $ERROR below does.
PRINT 1
$IF WIN THEN
PRINT 2
$END IF
PRINT 3
$WARNING check me
$ERROR after the warning
