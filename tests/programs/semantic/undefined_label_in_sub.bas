Work
END
Finish:
PRINT "done"

SUB Work
    GOTO Finish
END SUB
