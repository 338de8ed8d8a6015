' An $INCLUDE or $LIB in its place that is not in its form is refused, never dropped as a comment.
'$INCLUDE: "include/three.bi"
REM $INCLUDE 'include/three.bi'
PRINT A: ' $INCLUDE: include/three.bi
'$LIB: "mylib"
' Only mentioned, not given: see $INCLUDE: "x.bi"
PRINT "never"
