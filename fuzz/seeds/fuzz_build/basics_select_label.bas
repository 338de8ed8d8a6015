' A line number inside a CASE ELSE body is a jump target like any other.
x = 1: GOTO 270
PRINT "skipped"
SELECT CASE x
CASE 1
  PRINT "one"
CASE ELSE
270 PRINT "y"
END SELECT
PRINT "after"
