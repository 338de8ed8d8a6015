' A REM statement after a colon, THEN or ELSE is a comment to the end of its line, whatever
' quotes and parentheses the comment holds.
x = 1: REM the 5" pipe (see note
y = 2: REM (draft
IF x = 1 THEN PRINT "one": REM "quoted (
IF x = 2 THEN PRINT "two" ELSE REM "(
start: REM "a label (
PRINT x; y: rem lower case "
10 REM "a line number (
FOR i = 1 TO 2: REM (the loop
    PRINT i;: REM "
NEXT i: REM )
PRINT
PRINT "a: REM (": REM "not in the string
IF y = 2 THEN REM "a block IF (
    PRINT "block": REM ((
ELSE REM "
    PRINT "never"
END IF
