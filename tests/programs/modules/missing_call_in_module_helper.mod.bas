SUB Work
    PRINT "work"
    IF 1 THEN Hello 2
    Hello 1
END SUB
