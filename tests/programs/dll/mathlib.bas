' A DLL of small routines, called from C (mathlib_caller.c) and from BASIC (use_mathlib.bas).
' Module-level code runs once, before the first call: it sets what Offset% adds.
DIM SHARED first AS INTEGER
first = 100

FUNCTION AddUp# (a#, b#)
    AddUp# = a# + b#
END FUNCTION

FUNCTION Twice% (n%)
    Twice% = n% * 2
END FUNCTION

FUNCTION Scale& (n AS LONG, f AS SINGLE)
    Scale& = n * f
END FUNCTION

FUNCTION Offset% (n AS INTEGER)
    Offset% = first + n
END FUNCTION

SUB Bump (n AS INTEGER, x AS DOUBLE)
    n = n + 1
    x = x / 2
END SUB

SUB Shorten (s AS STRING)
    s = LEFT$(s, 2)
END SUB

SUB Shout (s$)
    s$ = UCASE$(s$) + "!!!!!!"
END SUB

FUNCTION Greet$ (who$)
    Greet$ = "Hello, " + who$
END FUNCTION

' ALIGN is also an assembler word: the DLL still exports it as Align.
SUB Align (n AS LONG, unit AS LONG)
    n = ((n + unit - 1) \ unit) * unit
END SUB

' PRINT inside the DLL writes to the caller's standard output.
SUB Say (s$)
    PRINT "mathlib says: "; s$
END SUB

' Arrays pass whole: BASIC programs call these through mathlib.bi. They take no plain C types,
' so mathlib.h names them in a comment only and the DLL has no C export for them.
FUNCTION Total# (v() AS DOUBLE)
    FOR i = LBOUND(v) TO UBOUND(v)
        t# = t# + v(i)
    NEXT
    Total# = t#
END FUNCTION

SUB Stretch (v() AS LONG, factor AS LONG)
    FOR i = LBOUND(v) TO UBOUND(v)
        v(i) = v(i) * factor
    NEXT
END SUB

' The DLL gives the caller's array a new shape.
SUB Squares (v() AS LONG, n AS LONG)
    REDIM v(1 TO n) AS LONG
    FOR i = 1 TO n
        v(i) = i * i
    NEXT
END SUB
