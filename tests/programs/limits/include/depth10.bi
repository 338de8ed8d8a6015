PRINT "depth 10"
'$INCLUDE: 'depth11.bi'
