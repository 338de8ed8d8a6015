' `Name (a) = b, c` with Name a SUB is a call whose first argument is the comparison (a) = b.
a = 1
Show (a) = 1, 5
Show (a) = 2, 6

SUB Show (x, y)
    PRINT x; y
END SUB
