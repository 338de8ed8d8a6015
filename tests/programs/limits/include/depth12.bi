PRINT "depth 12"
'$INCLUDE: 'depth13.bi'
