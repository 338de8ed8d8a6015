PRINT 1
REM $INCLUDE: 'include/bad.bi'
REM $INCLUDE: 'include/nothere.bi'
x = {
