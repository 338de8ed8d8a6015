SUB Show
    i = 1
    PRINT book(i).city
END SUB
