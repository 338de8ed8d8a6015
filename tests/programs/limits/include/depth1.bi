PRINT "depth 1"
'$INCLUDE: 'depth2.bi'
