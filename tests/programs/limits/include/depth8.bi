PRINT "depth 8"
'$INCLUDE: 'depth9.bi'
