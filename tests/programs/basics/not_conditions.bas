' NOT at the top of an IF, ELSEIF, WHILE or DO condition is not computed: the condition holds
' exactly when NOT's operand is zero. NOT as a value stays the bitwise complement.
DECLARE FUNCTION Seen% (v%)
x = 2
IF NOT x THEN PRINT "then" ELSE PRINT "else"
IF NOT 1 THEN PRINT "NOT 1 holds" ELSE PRINT "NOT 1 fails"
IF NOT 0 THEN PRINT "NOT 0 holds"
IF NOT 0.5 THEN PRINT "NOT 0.5 holds" ELSE PRINT "NOT 0.5 fails"
IF x = 1 THEN
    PRINT "one"
ELSEIF NOT x THEN
    PRINT "elseif NOT x"
ELSE
    PRINT "neither"
END IF
PRINT NOT 2; NOT x; NOT 0
' Only the top counts: NOT 2 AND 1 is (NOT 2) AND 1 = 1, and NOT NOT 2 branches on NOT 2 = -3.
IF NOT 2 AND 1 THEN PRINT "NOT 2 AND 1 holds"
IF NOT NOT 2 THEN PRINT "NOT NOT 2 holds" ELSE PRINT "NOT NOT 2 fails"
' The operand is evaluated once.
IF NOT Seen%(3) THEN PRINT "never" ELSE PRINT " after one call"
' Each loop counts its passes in c, and gives up after six.
n = 1: c = 0
WHILE NOT n
    c = c + 1: IF c > 5 THEN EXIT WHILE
WEND
PRINT "WHILE NOT:"; c; n
n = 0: c = 0
DO WHILE NOT n
    n = n + 1: c = c + 1: IF c > 5 THEN EXIT DO
LOOP
PRINT "DO WHILE NOT:"; c; n
n = 2: c = 0
DO UNTIL NOT n
    n = n - 1: c = c + 1: IF c > 5 THEN EXIT DO
LOOP
PRINT "DO UNTIL NOT:"; c; n
n = 2: c = 0
DO
    n = n - 1: c = c + 1: IF c > 5 THEN EXIT DO
LOOP WHILE NOT n
PRINT "LOOP WHILE NOT:"; c; n
n = 3: c = 0
DO
    n = n - 1: c = c + 1: IF c > 5 THEN EXIT DO
LOOP UNTIL NOT n
PRINT "LOOP UNTIL NOT:"; c; n

FUNCTION Seen% (v%)
    PRINT "call";
    Seen% = v%
END FUNCTION
