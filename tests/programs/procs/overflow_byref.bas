' A BYREF parameter is an INTEGER place like any other: a value beyond its range is Overflow.
DECLARE SUB Twice (p%)
n% = 1000
Twice n%
PRINT n%
n% = 20000
Twice n%
PRINT "never"

SUB Twice (p%)
  p% = p% * 2
END SUB
