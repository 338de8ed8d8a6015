PRINT "depth 9"
'$INCLUDE: 'depth10.bi'
