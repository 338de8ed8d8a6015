' Whole-number results are exact or Overflow, beside unsigned and 64-bit operands too; an
' unsigned result is never negative, and MOD keeps its dividend's sign.
ON ERROR GOTO h
u~&& = 4294967296
PRINT u~&& * u~&&
PRINT 18446744073709551615~&& + 1
PRINT -5 \ 3~&&
PRINT 7~&& \ -2
PRINT -9223372036854775808 \ 3~&&
PRINT -5 MOD 3~&&; 18446744073709551615~&& MOD 10; 18446744073709551615~&& \ 3
PRINT u~&& + (-1); u~&& - 4294967297
q&& = -9223372036854775808: PRINT -q&&
PRINT -u~&&; -9223372036854775808~&&
a& = 2147483647: PRINT a& * a& * a&
PRINT a& * a& * 4; 3037000499&& * 3037000499&&
PRINT 1.5D+19 \ 2; 1D+19 \ 3~&&
END
h: PRINT "error"; ERR: RESUME NEXT
