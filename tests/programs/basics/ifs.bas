' Block and single-line IF, ELSEIF chains, nesting, and NOT as a bitwise complement.
FOR n = 1 TO 4
  IF n = 1 THEN
    PRINT "one";
  ELSEIF n = 2 THEN
    PRINT "two";
  ELSEIF n = 3 THEN
    IF n > 2 AND n < 4 THEN PRINT "three"; ELSE PRINT "never";
  ELSE
    PRINT "other";
  END IF
  PRINT ";";
NEXT
PRINT
IF 0 THEN PRINT "no" ELSE PRINT "else branch"
IF NOT 2 THEN PRINT "NOT 2 is true"
IF NOT -1 THEN PRINT "never" ELSE PRINT "NOT -1 is false"
x$ = "yes": IF x$ = "yes" THEN PRINT "string test"
IF 1 THEN IF 0 THEN PRINT "inner" ELSE PRINT "inner else"
