' PRINT USING: zero and small values in exponent fields, DOUBLE exponents (one of three digits
' is too wide for ^^^^: the % of a value that does not fit, then the value whole), commas ending a
' field, negatives rounding to zero, and an error partway through a statement.
PRINT USING "####^^^^"; 0
PRINT USING "#.#^^^^"; 5
PRINT USING "#.###^^^^^"; 12345
PRINT USING "##.##^^^^"; 1.5#
PRINT USING "##.##^^^^"; 1.5!
PRINT USING "######, ######,"; 0; 1234
PRINT USING "##.##"; -0.001
PRINT USING "#.##^^^^ "; 1D+100; -1D+100; 1D-100
PRINT USING "[##.##^^^^^] "; 1D+100; -1D-100
PRINT USING "#.##^^^^ "; 3.4E+38!; -1.4E-45!
ON ERROR GOTO h
PRINT USING "abc"; 1
PRINT "next"
END
h: PRINT "error"; ERR: RESUME NEXT
