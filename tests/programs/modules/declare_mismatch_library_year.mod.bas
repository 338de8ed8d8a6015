SUB ShowYear (y%)
    PRINT y%
END SUB
SUB Hello
    PRINT "year"
END SUB
SUB ShowAge (a AS LONG)
    PRINT a
END SUB
