' The year as a whole number.
SUB ShowYear (y%)
    PRINT y%
END SUB
