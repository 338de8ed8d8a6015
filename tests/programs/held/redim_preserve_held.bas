' REDIM PRESERVE takes the array's old shape after its bounds: a FUNCTION called by a bound may
' resize the array first, and the elements are kept in their places as the call left them.
DECLARE FUNCTION Resized% ()
REDIM SHARED m(1 TO 3, 1 TO 3) AS LONG
REDIM PRESERVE m(1 TO 3, 1 TO Resized%) AS LONG
PRINT UBOUND(m, 1); UBOUND(m, 2)
FOR j = 1 TO 4
    FOR i = 1 TO 3: PRINT m(i, j); : NEXT
    PRINT
NEXT

FUNCTION Resized%
    REDIM m(1 TO 2, 1 TO 2) AS LONG
    m(1, 1) = 11: m(2, 1) = 21: m(1, 2) = 12: m(2, 2) = 22
    Resized% = 4
END FUNCTION
