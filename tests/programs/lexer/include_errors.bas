PRINT 1
REM $INCLUDE: 'include/bad.bi'
REM the next line ends in a brace
x = {
