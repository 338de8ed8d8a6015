' Recursive Fibonacci kernel: procedure calls with a BYREF parameter and a FUNCTION result.
DECLARE FUNCTION Fib& (n AS LONG)
PRINT Fib&(36)

FUNCTION Fib& (n AS LONG)
  IF n < 2 THEN
    Fib& = n
  ELSE
    Fib& = Fib&(n - 1) + Fib&(n - 2)
  END IF
END FUNCTION
