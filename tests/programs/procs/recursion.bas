' Recursion through FUNCTIONs: every call has its own parameters and locals.
DECLARE FUNCTION Fact# (n AS INTEGER)
DECLARE FUNCTION Fib& (n AS INTEGER)
DECLARE FUNCTION Ack% (m AS INTEGER, n AS INTEGER)

PRINT Fact#(10); Fact#(20)
FOR i% = 0 TO 15
    PRINT Fib&(i%);
NEXT
PRINT
PRINT "Ackermann(2,3) ="; Ack%(2, 3)
PRINT "Ackermann(2,0) ="; Ack%(2, 0)

FUNCTION Fact# (n AS INTEGER)
    IF n <= 1 THEN Fact# = 1 ELSE Fact# = n * Fact#(n - 1)
END FUNCTION

FUNCTION Fib& (n AS INTEGER)
    IF n < 2 THEN
        Fib& = n
    ELSE
        Fib& = Fib&(n - 1) + Fib&(n - 2)
    END IF
END FUNCTION

FUNCTION Ack% (m AS INTEGER, n AS INTEGER)
    IF m = 0 THEN
        Ack% = n + 1
    ELSEIF n = 0 THEN
        Ack% = Ack%(m - 1, 1)
    ELSE
        Ack% = Ack%(m - 1, Ack%(m, n - 1))
    END IF
END FUNCTION
