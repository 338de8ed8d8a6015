' Block and single-line IF, ELSEIF chains and nesting (NOT at the top of a condition: not_conditions).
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
x$ = "yes": IF x$ = "yes" THEN PRINT "string test"
IF 1 THEN IF 0 THEN PRINT "inner" ELSE PRINT "inner else"
