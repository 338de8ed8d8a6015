' A DATA item that is no number, read into a number: Syntax error
DATA 12abc
READ N$
PRINT N$
RESTORE
READ N
PRINT "never"
