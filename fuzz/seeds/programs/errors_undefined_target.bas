' A handler target that the program does not have is reported, in the main program and in a SUB.
ON ERROR GOTO Nowhere
PRINT 1
SUB S
ON ERROR GOTO 900
END SUB
