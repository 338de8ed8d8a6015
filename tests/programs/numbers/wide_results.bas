' An integer result or conversion beyond 64 bits is Overflow.
ON ERROR GOTO trap
PRINT 1D+30 \ 3
PRINT 1E+19 \ 1
PRINT 1D+30 MOD 7
d&& = 9.3D+18: PRINT d&&
d&& = -9.3D+18: PRINT d&&
PRINT 9.2D+18 \ 1; -9.2D+18 \ 2; 7.5 MOD 2; 1D+19 \ 4
PRINT 5 \ 0.4
u~&& = -1#: PRINT u~&&
u~&& = 1.9D+19: PRINT u~&&
q&& = 9223372036854775807&&: q&& = q&& + 1: PRINT q&&
q&& = -q&& - 1: PRINT q&&: q&& = q&& - 1: PRINT q&&
PRINT 3037000500&& * 3037000500&&
q&& = 5: PRINT q&& * -4; q&& - 10; q&& + 9223372036854775802&&; 3037000499&& * 3037000499&&
END
trap:
PRINT "error"; ERR; "in line"; ERL
RESUME NEXT
