' Arguments classic BASIC refuses are refused: a record or byte position of 0, the bounds of an
' erased dynamic array, REDIM with its upper bound below its lower, LOCATE and WIDTH with 0.
' Left-out operands still mean "as it is".
ON ERROR GOTO refused
OPEN "data.bin" FOR BINARY AS #1
a% = 513: PUT #1, 1, a%
PRINT "GET 0";: GET #1, 0, a%
PRINT "PUT 0";: PUT #1, 0, a%
PRINT "GET -1";: GET #1, -1, a%
PRINT "GET 1";: a% = 0: GET #1, 1, a%: PRINT a%
PRINT "GET left out";: SEEK #1, 1: GET #1, , a%: PRINT a%
CLOSE #1
OPEN "data.rnd" FOR RANDOM AS #2 LEN = 2
PRINT "RANDOM GET 0";: GET #2, 0, a%
CLOSE #2
REDIM d(1 TO 5)
ERASE d
PRINT "UBOUND erased";: PRINT UBOUND(d)
PRINT "LBOUND erased";: PRINT LBOUND(d)
REDIM d(2 TO 3)
PRINT "UBOUND again";: PRINT UBOUND(d)
PRINT "REDIM -5 TO -10";: REDIM e(-5 TO -10)
PRINT "REDIM 1 TO 0";: REDIM c(1 TO 0)
n = 0
PRINT "REDIM 1 TO n";: REDIM c(1 TO n)
PRINT "REDIM 1 TO 1";: REDIM c(1 TO 1): PRINT UBOUND(c)
PRINT "LOCATE 0, 0";: LOCATE 0, 0
PRINT "LOCATE 0";: LOCATE 0
PRINT "LOCATE , 0";: LOCATE , 0
PRINT "LOCATE , 5";: LOCATE , 5: PRINT
PRINT "WIDTH 0";: WIDTH 0
PRINT "WIDTH , 0";: WIDTH , 0
PRINT "WIDTH 80";: WIDTH 80: PRINT
END
refused:
PRINT ERR
RESUME NEXT
