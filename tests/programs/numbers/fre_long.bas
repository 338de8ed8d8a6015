' FRE reports at most 2147483647, so the classic memory test keeps it in a LONG.
x& = FRE(-1)
y& = FRE("")
z& = FRE(-2)
PRINT x& > 0; y& > 0; z& > 0
PRINT FRE(-1) <= 2147483647; FRE(0) <= 2147483647
