SUB Hello
    PRINT "hello"
END SUB
