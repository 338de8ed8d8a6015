PRINT 1
'$INCLUDE: 'include/three.bi'
PRINT 2
x = {
