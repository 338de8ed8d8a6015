' A build that cannot read part of its source fails at the $INCLUDE.
PRINT "start"
'$INCLUDE: 'include/nothere.bi'
REM $INCLUDE: 'include'
PRINT "end"
