' A BYREF parameter is its caller's variable for the whole call: what is written through another
' name (SHARED, COMMON SHARED, a second parameter given the same variable, the array the element
' belongs to, the procedure's own STATIC variable) is seen through the parameter at once, what is
' written through the parameter is seen through the other name, and nothing is undone when the
' call ends. BYVAL and DEF FN parameters stay copies.
DECLARE SUB viaShared (v)
DECLARE SUB twice (a, b)
DECLARE SUB withArray (e AS INTEGER, w() AS INTEGER)
DECLARE SUB viaStatement (v AS LONG)
DECLARE SUB viaCommon (v AS DOUBLE)
DECLARE SUB sharedElement (v AS SINGLE)
DECLARE FUNCTION sum2& (a AS LONG, b AS LONG)
DECLARE SUB deeper (v AS INTEGER, depth AS INTEGER)
DECLARE SUB counter (a, b)
DECLARE SUB readInto (a, b)
DECLARE SUB wrapBoth (a AS _BYTE, b AS _BYTE)
DECLARE SUB passOn (a, b)
DECLARE SUB bump (n)
DECLARE SUB keepValue (BYVAL v)
COMMON SHARED c AS DOUBLE
DIM SHARED x, q(3) AS SINGLE
x = 1
CALL viaShared(x)
PRINT x
y = 1
CALL twice(y, y)
PRINT y
DIM w(3) AS INTEGER
w(2) = 1
CALL withArray(w(2), w())
PRINT w(2)
z& = 1
viaStatement z&
PRINT z&
c = 1
viaCommon c
PRINT c
q(1) = 1
sharedElement q(1)
PRINT q(1)
n& = 1
PRINT sum2&(n&, n&); n&
deeper 0, 0
counter y, y
PRINT y
readInto y, y
PRINT y
b%% = 1
wrapBoth b%%, b%%
PRINT b%%
passOn y, y
PRINT y
' A parameter no other name reaches still passes its changes on.
m% = 1
withArray m%, w()
PRINT m%; w(2)
x = 1
keepValue x
PRINT x
k = 1
PRINT FNkeep(k); k
DATA 42

DEF FNkeep (p)
    p = p + 1
    FNkeep = p * 10
END DEF

SUB viaShared (v)
    x = 3: PRINT v: v = v + 1: PRINT x
END SUB

SUB twice (a, b)
    a = 5: PRINT b: b = b + 10: PRINT a
END SUB

SUB withArray (e AS INTEGER, w() AS INTEGER)
    w(2) = 3: PRINT e: e = e + 1: PRINT w(2)
END SUB

SUB viaStatement (v AS LONG)
    SHARED z&
    z& = 7: PRINT v: v = v * 2: PRINT z&
END SUB

SUB viaCommon (v AS DOUBLE)
    c = 2.5: PRINT v: v = v * 2: PRINT c
END SUB

SUB sharedElement (v AS SINGLE)
    q(1) = 4: PRINT v: v = v / 8: PRINT q(1)
END SUB

FUNCTION sum2& (a AS LONG, b AS LONG)
    a = a + 1
    sum2& = a + b
END FUNCTION

' The procedure passes its own STATIC variable to itself.
SUB deeper (v AS INTEGER, depth AS INTEGER)
    STATIC s AS INTEGER
    IF depth = 0 THEN
        s = 1
        deeper s, 1
        PRINT s
    ELSE
        s = 2: PRINT v: v = v + 1
    END IF
END SUB

SUB counter (a, b)
    FOR a = 1 TO 3: PRINT b;: NEXT
    PRINT
END SUB

SUB readInto (a, b)
    READ a: PRINT b
END SUB

SUB wrapBoth (a AS _BYTE, b AS _BYTE)
    a = 300: PRINT b
END SUB

SUB passOn (a, b)
    a = 2: bump b: PRINT a; b
END SUB

SUB bump (n)
    n = n + 100
END SUB

SUB keepValue (BYVAL v)
    x = 9: PRINT v: v = v + 1
END SUB
