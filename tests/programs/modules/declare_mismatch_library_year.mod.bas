SUB ShowYear (y%)
    PRINT y%
END SUB
SUB Hello
    PRINT "year"
END SUB
