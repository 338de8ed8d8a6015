' A DIM with constant bounds makes its array once: running the statement again, or reaching it
' after the array was used, keeps the elements.
n = 0
10 DIM b%(5)
b%(1) = b%(1) + 1: n = n + 1
IF n < 3 THEN GOTO 10
PRINT b%(1); UBOUND(b%)
GOTO 20
30 DIM c%(5)
PRINT c%(1)
FOR i = 1 TO 2
  DIM big(2000)
  big(7) = big(7) + 1
NEXT
PRINT big(7)
END
20 c%(1) = 7
GOTO 30
