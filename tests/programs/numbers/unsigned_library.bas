' A library FUNCTION of an unsigned 64-bit kind gives an unsigned value.
DECLARE LIBRARY "ulargest"
    FUNCTION Largest~&& ()
END DECLARE
PRINT Largest~&&; Largest~&& \ 2; Largest~&& > 0; Largest~&& MOD 10
