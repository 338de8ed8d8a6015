' A string where a number belongs (or the reverse) is reported where it stands.
a$ = "x"
PRINT a$ * 2
PRINT -a$
IF a$ THEN PRINT "never"
SELECT CASE 1
  CASE "one": PRINT "never"
END SELECT
