' CINT and CLNG in the bounds of DIM, REDIM and STATIC: a value outside INTEGER's or LONG's range
' is Overflow there as everywhere else, whether the bound is a constant or known only at run
' time, and the array is not made (or keeps its old bounds); values in range make their bounds.
ON ERROR GOTO Handler
DIM a(CINT(32767.4)), b(CINT(-32768.5) TO -32760), c(CLNG(2147483647.4#) - 2147483640)
PRINT "in range:"; UBOUND(a); LBOUND(b); UBOUND(c)
REDIM r(5)
REDIM r(CINT(100000))
PRINT "REDIM r(CINT(100000)):"; UBOUND(r)
DIM d(CINT(70000))
REDIM e(CINT(2E8)) AS LONG
REDIM r(CLNG(3E9))
PRINT "REDIM r(CLNG(3E9)):"; UBOUND(r)
DIM f(CINT(70000) TO 70005)
x = 70000
DIM g(CINT(x) TO 5)
REDIM r(CINT(x))
PRINT "REDIM r(CINT(x)):"; UBOUND(r)
REDIM r(1 TO CLNG(x * x))
PRINT "REDIM r(1 TO CLNG(x * x)):"; UBOUND(r)
Sizes 70000
PRINT "done"
END

Handler:
PRINT "error"; ERR; "in line"; ERL
RESUME NEXT

SUB Sizes (n)
    STATIC s(CINT(40000))
    DIM t(CINT(n))
    PRINT "in SUB:"; UBOUND(t)
END SUB
