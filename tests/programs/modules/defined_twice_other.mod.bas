SUB Hello
    PRINT "other"
END SUB
FUNCTION Twice& (n&)
    Twice& = 3 * n&
END FUNCTION
SUB Tally
    PRINT "tally"
END SUB
