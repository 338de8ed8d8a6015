PRINT "depth 4"
'$INCLUDE: 'depth5.bi'
