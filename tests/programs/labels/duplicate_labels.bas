' Labels differing only in case are one label; a line number may stand once in its scope.
A.B:
PRINT 1
a.b:
10 PRINT 2
IF 1 THEN
10 PRINT 3
END IF
SUB Own
    a.b:
    10 PRINT 4
    Here: PRINT 5
    HERE: PRINT 6
END SUB
