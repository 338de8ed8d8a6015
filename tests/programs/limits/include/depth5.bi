PRINT "depth 5"
'$INCLUDE: 'depth6.bi'
