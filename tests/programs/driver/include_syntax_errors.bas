' An error in an included file is named by that file and its own line and column; the lines after
' the $INCLUDE keep their own numbers.
PRINT "before"
'$INCLUDE: 'include/broken.bi'
NEXT
