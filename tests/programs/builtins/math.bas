' Numeric functions of every kind: magnitudes, signs, rounding, conversions and the math library.
x% = -5: y&& = -4294967296&&: z! = -2.5: w# = -2.5#: c@ = -3.25@
PRINT ABS(x%); ABS(y&&); ABS(z!); ABS(w#); ABS(c@); ABS(0)
PRINT SGN(x%); SGN(y&&); SGN(z!); SGN(c@); SGN(0); SGN(2147483648&); SGN(4294967296&)
PRINT INT(2.7); INT(-2.7); INT(-2); FIX(2.7); FIX(-2.7); INT(-.5#); FIX(-.5#)
PRINT CINT(2.5); CINT(3.5); CINT(-2.5); CINT(-3.5); CINT(1.4999); CINT(32767.4#)
PRINT CLNG(2.5); CLNG(3.5); CLNG(-2.5); CLNG(2147483646.5#); CLNG(y&& \ 2); CLNG(x%)
PRINT SQR(16); SQR(2); SQR(2#); EXP(0); EXP(1); LOG(1); LOG(EXP(2))
PRINT SIN(0); COS(0); TAN(0); ATN(1) * 4; ATN(1#) * 4
PRINT CSNG(1# / 3); CDBL(1.5); CSNG(2.5#); abs(-1.5#); Sgn(-0)
PRINT ABS(x% * 1); ABS(x% - 1); SGN(x% * 1); ABS(-2147483647)
