' SELECT CASE: values, lists, ranges, IS, strings, CASE ELSE, and comparison at full width.
FOR k = 0 TO 6
  SELECT CASE k
    CASE 1: PRINT "one";
    CASE 2, 3: PRINT "two-three";
    CASE 4 TO 5: PRINT "four-five";
    CASE IS > 5: PRINT "big";
    CASE ELSE: PRINT "else";
  END SELECT
  PRINT " ";
NEXT
PRINT
FOR k = 1 TO 4
  SELECT CASE k
    CASE IS =< 1: PRINT "le";
    CASE IS => 4: PRINT "ge";
    CASE IS >< 2: PRINT "ne";
    CASE IS 2: PRINT "eq";
  END SELECT
NEXT
PRINT
t$ = "Bob"
SELECT CASE t$
  CASE "Al": PRINT "Al"
  CASE "A" TO "M": PRINT "A to M"
  CASE ELSE: PRINT "other"
END SELECT
SELECT CASE 3
  CASE 5 TO 1: PRINT "never"
  CASE ELSE: PRINT "empty range"
END SELECT
big&& = 4294967297&&
SELECT CASE big&&
  CASE 1: PRINT "wrapped to 32 bits"
  CASE 4294967297&&: PRINT "LONG compared as LONG"
END SELECT
v% = 1
SELECT CASE v%
  CASE 1.5: PRINT "fraction matched"
  CASE 1: PRINT "fraction compared as a fraction"
END SELECT
c@ = -1.5
SELECT CASE c@
  CASE -1.5: PRINT "currency equal";
END SELECT
SELECT CASE c@
  CASE IS < 0: PRINT " and negative"
END SELECT
FOR k = 1 TO 3
  SELECT CASE k
    CASE 2: EXIT FOR
  END SELECT
  PRINT k;
NEXT
PRINT k
