PRINT "depth 3"
'$INCLUDE: 'depth4.bi'
