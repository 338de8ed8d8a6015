SUB ShowYear (y%)
    PRINT y%
END SUB
SUB Hello
    PRINT "year"
END SUB
SUB ShowAge (a AS LONG)
    PRINT a
END SUB
TYPE Person
    age AS LONG
END TYPE
SUB ShowPerson (p AS Person)
    PRINT p.age
END SUB
