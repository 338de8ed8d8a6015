' Two-character suffixes key the same variable in parameters, results, SHARED and STATIC.
DECLARE SUB Twice (x&&, y%%)
DECLARE FUNCTION Dbl&& (x&&)
DECLARE SUB Bump ()
DECLARE SUB Tally ()
DIM SHARED w~&
a&& = 5000000000
b%% = 5
Twice a&&, b%%
PRINT a&&; b%%
PRINT Dbl&&(3000000000)
k%% = 7
w~& = 4000000000
Bump
PRINT k%%; w~&
Tally
Tally
Tally
SUB Twice (x&&, y%%)
    PRINT x&&; y%%
    x&& = x&& * 2: y%% = y%% + 1
END SUB
FUNCTION Dbl&& (x&&)
    Dbl&& = x&& * 2
END FUNCTION
SUB Bump
    SHARED k%%
    k%% = k%% + 1
    w~& = w~& + 1
END SUB
SUB Tally
    STATIC c&&, u~%
    c&& = c&& + 3000000000
    u~% = u~% + 1
    PRINT c&&; u~%
END SUB
