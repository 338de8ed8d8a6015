' The translation's messages name a place in an included file by that file and its own line.
PRINT "before"
'$INCLUDE: 'include/translated.bi'
y = "b" * 3
RUN 200
