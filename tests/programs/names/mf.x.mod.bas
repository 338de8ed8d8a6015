SUB One
    PRINT "module mf.x"
END SUB
