' Includes nested past the limit are an error naming the chain, never a file silently left out.
'$INCLUDE: 'include/depth1.bi'
PRINT "main"
