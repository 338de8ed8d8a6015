' A STRING * n variable, element or field holds exactly n characters whatever name writes it:
' given to a STRING parameter it reaches the procedure as a string of its own, which goes back
' cut or padded after the call (and only when the procedure changed it, so that what another
' name stored meanwhile stays); an array of them given whole to a parameter declared x() AS
' STRING or x() AS STRING * n keeps the width through every store of the parameter.
TYPE R
    f AS STRING * 3
    n AS LONG
END TYPE
DECLARE SUB Lengthen (p$)
DECLARE SUB OtherName (p$)
DECLARE SUB FieldTooLong (p$)
DECLARE SUB StoreAll (a() AS STRING)
DECLARE SUB Declared (a() AS STRING * 3)
DECLARE SUB PassOn (a() AS STRING)
DIM SHARED fa(3) AS STRING * 3, fz AS STRING * 4, ra(3) AS R
DIM fb(3) AS STRING * 3, v$(3)

fa(1) = "abc"
Lengthen fa(1)
PRINT LEN(fa(1)); "["; fa(1); "]"
fa(2) = "abc"
OtherName fa(2)
PRINT "["; fa(2); "]"
fz = "abcd"
OtherName fz
PRINT "["; fz; "]"
ra(1).f = "abc"
FieldTooLong ra(1).f
PRINT LEN(ra(1).f); "["; ra(1).f; "]"

OPEN "fixnames.txt" FOR OUTPUT AS #1
PRINT #1, "first line", "x"
PRINT #1, "second"
CLOSE #1
StoreAll fa()
FOR i = 0 TO 3: PRINT LEN(fa(i)); "["; fa(i); "]"; : NEXT: PRINT
StoreAll fb()
FOR i = 0 TO 3: PRINT LEN(fb(i)); "["; fb(i); "]"; : NEXT: PRINT
StoreAll v$()
FOR i = 0 TO 3: PRINT LEN(v$(i)); "["; v$(i); "]"; : NEXT: PRINT
Declared fb()
PRINT LEN(fb(2)); "["; fb(2); "]"
PassOn fb()
PRINT LEN(fb(1)); "["; fb(1); "]"
KILL "fixnames.txt"
DATA "long text"

SUB Lengthen (p$)
    p$ = "longer"
    PRINT LEN(fa(1)); "["; fa(1); "] "; p$
    p$ = ""
    PRINT LEN(fa(1)); "["; fa(1); "] ["; p$; "]"
END SUB

SUB OtherName (p$)
    fa(2) = "xy"
    fz = "new"
END SUB

SUB FieldTooLong (p$)
    p$ = "longer"
    PRINT LEN(ra(1).f); "["; ra(1).f; "] "; p$
END SUB

SUB StoreAll (a() AS STRING)
    a(0) = "longer"
    PRINT LEN(a(0)); "["; a(0); "]"
    OPEN "fixnames.txt" FOR INPUT AS #1
    INPUT #1, a(1)
    LINE INPUT #1, a(2)
    CLOSE #1
    RESTORE
    READ a(3)
    x$ = "swapped"
    SWAP a(0), x$
    PRINT "["; x$; "]"
END SUB

SUB Declared (a() AS STRING * 3)
    a(2) = "longer"
    PRINT LEN(a(2)); "["; a(2); "]"
END SUB

SUB PassOn (a() AS STRING)
    Lengthen2 a(1)
    PRINT LEN(a(1)); "["; a(1); "]"
END SUB

SUB Lengthen2 (p$)
    p$ = p$ + "-longer"
END SUB
