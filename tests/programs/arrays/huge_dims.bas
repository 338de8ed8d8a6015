' Bounds whose element count passes 32 bits are Out of memory at the DIM, never wrapped into a
' small array that a valid subscript then misses.
ON ERROR GOTO trap
DIM a(-2147483648 TO 2147483647, 1) AS _BYTE
PRINT "after a"
n& = -2147483647
DIM b(n& TO 2147483647, 1) AS _BYTE
PRINT "after b"
DIM c(1 TO 3000000000) AS _BYTE
PRINT "after c"
END
trap:
PRINT "error"; ERR; "in line"; ERL
RESUME NEXT
