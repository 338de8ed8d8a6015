' A DECLARE that disagrees with the SUB or FUNCTION of the same module stops the build, naming
' both places; one that agrees (suffixes for AS, other parameter names, the DEFtype in force,
' BYVAL on both) passes.
DECLARE SUB P (a() AS INTEGER)
DECLARE SUB Q (n%, s AS STRING, BYVAL k AS LONG)
DECLARE FUNCTION F# (x)
DECLARE SUB R (v)
DECLARE SUB T (BYVAL n AS INTEGER)
DECLARE FUNCTION G% (a$)
DECLARE SUB U (w AS STRING * 4)
DEFINT V
DIM a(2) AS LONG
P a()
SUB P (a() AS LONG)
    a(1) = 100000: a(2) = 200000
END SUB
SUB Q (count AS INTEGER, text$, BYVAL k&)
END SUB
FUNCTION F# (y!)
END FUNCTION
SUB R (v)
END SUB
SUB T (n AS INTEGER)
END SUB
SUB G (a$)
END SUB
SUB U (w AS STRING * 5)
END SUB
