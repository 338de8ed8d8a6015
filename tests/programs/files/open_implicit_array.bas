' Arrays that only OPEN uses are made as any undeclared array: eleven empty or zero elements.
ON ERROR GOTO h
OPEN f$(1) FOR INPUT AS #1
OPEN f$(11) FOR INPUT AS #1
OPEN "made.txt" FOR OUTPUT AS #k(10)
OPEN "made.txt" FOR RANDOM AS #2 LEN = r%(3)
PRINT "end"
END
h:
PRINT "ERR"; ERR; "ERL"; ERL
RESUME NEXT
