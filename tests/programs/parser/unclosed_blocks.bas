' Every block left open is an error at the line that opened it, and the parse goes on.
FOR i = 1 TO 3
    IF i = 2 THEN
        PRINT i
NEXT
DO
    WHILE x < 3
        x = x + 1
LOOP
FUNCTION F (a)
    DO
        F = a
END FUNCTION
SUB S
    SELECT CASE 1
    CASE 1
        FOR j = 1 TO 2
END SUB
PRINT "end"
TYPE R
    a AS INTEGER
