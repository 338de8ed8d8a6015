' Arguments pass by reference: a SUB's assignments reach the caller's variable, unless the
' argument is a value (an expression, a parenthesised name, a constant) or the parameter is BYVAL.
DECLARE SUB Bump (n AS INTEGER)
CONST Limit = 10
a% = 1
Bump a%
PRINT a%
Bump (a%)
PRINT a%
CALL Bump(a% + 0)
PRINT a%
CALL Bump(a%)
PRINT a%
Bump Limit
PRINT Limit
s$ = "abc"
Twice s$
PRINT s$
Twice (s$)
PRINT s$
x# = 2.5
Keep x#
PRINT x#
' A parameter passed on by reference reaches the first caller's variable.
Outer a%
PRINT a%
' A parameter the SUB never assigns is not written back, so what a callee stored through SHARED
' stays; the SUB sees it after the call.
total = 5
AddShared total
PRINT total
' Mixed kinds: a SINGLE passed to an INTEGER parameter goes as a converted copy.
f! = 7.75
Bump f!
PRINT f!

SUB Bump (n AS INTEGER)
    n = n + 1
END SUB

SUB Twice (t$)
    t$ = t$ + t$
END SUB

SUB Keep (BYVAL v AS DOUBLE)
    v = v * 100
    PRINT v
END SUB

SUB Outer (p AS INTEGER)
    p = p * 10
    Bump p
    p = p + 5
END SUB

SUB AddShared (v)
    PRINT v;
    DoubleTotal
    PRINT v
END SUB

SUB DoubleTotal
    SHARED total
    total = total * 2
END SUB
