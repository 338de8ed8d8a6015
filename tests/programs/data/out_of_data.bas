' READ past the last item: Out of DATA
DATA 1
READ A
PRINT A
READ B
PRINT "never"
