' ON n GOTO with n below 0 is Illegal function call; 0 and a value past the last target go on
' with the next statement.
n = 0: ON n GOTO One, Two
n = 3: ON n GOSUB One, Two
PRINT "fell through"
n = -1
ON n GOTO One, Two
PRINT "not reached"
One:
Two:
PRINT "not reached either"
