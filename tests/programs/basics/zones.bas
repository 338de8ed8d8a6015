' Print zones of 14 columns, TAB, SPC and the 80-column wrap.
PRINT 1, 2, 3
PRINT "a", "b";
PRINT "c"
PRINT "x"; TAB(10); "y"; TAB(20); "z"
PRINT "long text here"; TAB(5); "next line"
PRINT "s"; SPC(4); "t"
PRINT ,"second zone"
PRINT 1; 2; 3;
PRINT 4
PRINT "1234567890123456789012345678901234567890123456789012345678901234567890123456789"; 12345
PRINT "a", "b", "c", "d", "e", "f"
