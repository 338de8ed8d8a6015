SUB times (x%)
    PRINT "times"; x%
    x% = x% * 2
END SUB
SUB StrLen (s$)
    PRINT "strlen "; s$; LEN(s$)
END SUB
SUB my.proc (x%)
    PRINT "my.proc"; x%
END SUB
SUB My_Proc (x%)
    PRINT "My_Proc"; x%
END SUB
FUNCTION RAX& (x&)
    RAX& = x& + 1
END FUNCTION
