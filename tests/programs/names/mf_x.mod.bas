SUB Two
    PRINT "module mf_x"
END SUB
