' A CONST inside a procedure belongs to it; a constant takes _PI and the wide integer suffixes.
CONST X = _PI
CONST BIG&& = 5000000000
CONST W~% = 60000
CONST U~& = 4000000000
CONST B%% = -100
PRINT X > 3.14 AND X < 3.15
PRINT BIG&&; W~%; U~&; B%%
First
Second
PRINT LIMIT

SUB First
    CONST LIMIT = 10
    PRINT LIMIT
END SUB

SUB Second
    LIMIT = 5
    PRINT LIMIT
END SUB
