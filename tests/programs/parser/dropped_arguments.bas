' What a statement would read and then ignore is refused where it stands.
OPEN "data.bin" FOR BINARY AS #1
GET #1, 1, x%, 4
_PUTIMAGE STEP(1, 1), 0
BSORTFILE "a.txt", UP, TO "b.txt"
PRINT "never"
