PRINT "depth 2"
'$INCLUDE: 'depth3.bi'
