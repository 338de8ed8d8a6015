PRINT "depth 6"
'$INCLUDE: 'depth7.bi'
