' Calls a C static library, a C archive named without "lib" and a C DLL.
'$LIB: 'cplain.a'
DECLARE LIBRARY "cstat"
    FUNCTION AddThree& (BYVAL a AS LONG, BYVAL b AS LONG, BYVAL c AS LONG)
    FUNCTION SumSquares# (BYVAL a AS DOUBLE, BYVAL b AS DOUBLE)
END DECLARE
DECLARE LIBRARY
    FUNCTION Triple& (BYVAL n AS LONG)
END DECLARE
DECLARE LIBRARY "cdll"
    FUNCTION CountVowels& (s AS STRING)
    FUNCTION Reversed$ (s AS STRING)
END DECLARE
PRINT AddThree&(1, 20, 300)
PRINT SumSquares#(1.5, 2)
PRINT Triple&(-14)
t$ = "Education is the key"
PRINT CountVowels&(t$)
PRINT Reversed$(t$)
PRINT t$
