x =
fro i = 1 to 3
PRINT 1
FOR j = 1 TO 2
    PRINT j
