' _UNSIGNED _INTEGER64 at and above 2^63: every operation stays unsigned.
TYPE Rec
    f AS _UNSIGNED _INTEGER64
END TYPE
u~&& = 18446744073709551615~&&
PRINT u~&& \ 2; u~&& MOD 10; u~&& \ 10000000000~&&; ABS(u~&&); SGN(u~&&); SGN(0~&&)
PRINT 10 ^ 19 \ 3; u~&& \ 2.5
v~&& = 1.5D+19: PRINT v~&&
w~&& = VAL("15000000000000000000"): PRINT w~&&
w~&& = VAL("18446744073709551615"): PRINT w~&&
FOR i = 1 TO 2
    IF i = 1 THEN s~&& = u~&& ELSE s~&& = 5
    SELECT CASE s~&&
    CASE IS > 9223372036854775807&&: PRINT "above 2^63 - 1"
    CASE 1 TO 10: PRINT "small"
    END SELECT
NEXT
DIM r AS Rec
r.f = u~&&: PRINT r.f; r.f > 0
DIM a(2) AS Rec
a(1).f = u~&& - 1: PRINT a(1).f
PRINT USING "#####################"; u~&&; 9223372036854775807&&
n& = -1: PRINT u~&& > n&; u~&& < -1; -1 < u~&&; u~&& = -1; 0~&& > -5; 5~&& >= 5; u~&& <> n&
SELECT CASE u~&&
CASE IS < 0: PRINT "below 0"
CASE -5 TO -1: PRINT "negative"
CASE IS > -1: PRINT "above -1"
END SELECT
