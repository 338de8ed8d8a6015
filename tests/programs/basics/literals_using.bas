' A literal with E beyond SINGLE range is DOUBLE; PRINT USING exponent and comma fields.
PRINT 1E+300; 1E+38; 1E-50; 2.5E+3
PRINT USING "#.##^^^^"; 1D+300
PRINT USING "#.##^^^^"; -1D+300
PRINT USING "##.##^^^^"; 234.56
PRINT USING "#########,"; 1234567
PRINT USING "##,###.##"; 1234.5
PRINT USING "^^^^^"; 5
