SUB Divide (d AS INTEGER)
    PRINT 10 \ d
END SUB
