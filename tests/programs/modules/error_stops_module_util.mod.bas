FUNCTION Fails% (n%)
    Fails% = 10 \ n%
END FUNCTION

FUNCTION Counts% (n%)
    PRINT "Counts% entered with"; n%
    Counts% = n%
END FUNCTION
