' ERDEV and ERDEV$ are called wherever their names are read, so nothing may store into them:
' each store is refused at its place.
erdev$ = "x"
PRINT erdev$
LET erdev = 2
Ask
DATA 1
READ erdev
SUB Ask
    INPUT erdev$
END SUB
