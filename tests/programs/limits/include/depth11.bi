PRINT "depth 11"
'$INCLUDE: 'depth12.bi'
