' FUNCTION results of every type, results never assigned, and the name with and without its
' suffix inside the FUNCTION.
PRINT IntF%; LngF&; SngF!; DblF#; CurF@; "["; StrF$; "]"
PRINT Unset%; Unset2#; "["; Unset3$; "]"
PRINT Total%(5)
PRINT Half(3)
s$ = Greeting$("World")
PRINT s$

FUNCTION IntF%
    IntF% = 32767
END FUNCTION

FUNCTION LngF&
    LngF& = 123456789 * 10&
END FUNCTION

FUNCTION SngF!
    SngF! = 1 / 3
END FUNCTION

FUNCTION DblF#
    DblF# = 1# / 3
END FUNCTION

FUNCTION CurF@
    CurF@ = 12.3456@
END FUNCTION

FUNCTION StrF$
    StrF$ = "text"
END FUNCTION

FUNCTION Unset%
END FUNCTION

FUNCTION Unset2#
END FUNCTION

FUNCTION Unset3$
END FUNCTION

' Total and Total% are both the result.
FUNCTION Total% (n AS INTEGER)
    Total = n * 10
    Total% = Total% + 1
END FUNCTION

FUNCTION Half (x)
    Half = x / 2
END FUNCTION

FUNCTION Greeting$ (who AS STRING)
    Greeting$ = "Hello, " + who + "!"
END FUNCTION
