' An error in an included file is named by that file and its own line and column; the lines after
' the $INCLUDE keep their own numbers. An operand missing at the end of an included file is one
' error there, not a second one on the line after the $INCLUDE.
PRINT "before"
'$INCLUDE: 'include/broken.bi'
NEXT
'$INCLUDE: 'include/unfinished.bi'
WEND
