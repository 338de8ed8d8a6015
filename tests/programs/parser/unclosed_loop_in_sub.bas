SUB Count (n)
    FOR i = 1 TO n
        PRINT i
END SUB

Count 3
