PRINT "depth 7"
'$INCLUDE: 'depth8.bi'
