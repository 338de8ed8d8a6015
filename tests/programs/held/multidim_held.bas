' A later subscript of an element calls a FUNCTION (or DEF FN) that REDIMs or ERASEs the array:
' the element is looked up in the array as the call left it, never with the extent it had
' before the call, so a store lands nowhere else and a read gives nothing stale.
DECLARE FUNCTION Shrink% ()
DECLARE FUNCTION Gone% ()
DECLARE FUNCTION Grow% ()
DECLARE FUNCTION Spread% ()
DECLARE FUNCTION Junk& ()
DECLARE SUB Fresh ()
DECLARE SUB Litter ()
REDIM SHARED m(1 TO 100, 1 TO 3) AS LONG, s$(1 TO 100, 1 TO 3), c(1 TO 4, 1 TO 4, 1 TO 4) AS LONG
REDIM SHARED junk(0) AS LONG
DIM SHARED junk1$, junk2$
DEF FNWipe%
    ERASE m, s$
    Litter
    FNWipe% = 2
END DEF
ON ERROR GOTO failed

PRINT "-- stores"
CALL Fresh: m(100, Shrink%) = 7: PRINT "m shrink"; UBOUND(m, 1); Junk&
CALL Fresh: s$(100, Shrink%) = "new": PRINT "s$ shrink"; UBOUND(s$, 1); Junk&
CALL Fresh: c(4, Shrink%, 4) = 7: PRINT "c shrink"; UBOUND(c, 1); Junk&
CALL Fresh: m(100, Gone%) = 7: PRINT "m erase"; Junk&
CALL Fresh: s$(100, Gone%) = "new": PRINT "s$ erase"; Junk&
CALL Fresh: c(4, 4, Gone%) = 7: PRINT "c erase"; Junk&
CALL Fresh: m(100, FNWipe%) = 7: PRINT "m wipe"; Junk&
CALL Fresh: m(100, Grow%) = 7: PRINT "m grow"; m(100, 2); UBOUND(m, 2); Junk&
CALL Fresh: s$(100, Grow%) = "new": PRINT "s$ grow "; s$(100, 2); UBOUND(s$, 2); Junk&
CALL Fresh: c(4, Grow%, 4) = 7: PRINT "c grow"; c(4, 2, 4); UBOUND(c, 3); Junk&
CALL Fresh: m(100, Spread%) = 7: PRINT "m spread"; m(100, 2); m(200, 1); Junk&
CALL Fresh: s$(100, Spread%) = "new": PRINT "s$ spread "; s$(100, 2); s$(200, 1); Junk&
CALL Fresh: c(4, Spread%, 4) = 7: PRINT "c spread"; c(4, 2, 4); c(8, 7, 1); Junk&

PRINT "-- reads"
CALL Fresh: x& = -1: x& = m(100, Shrink%): PRINT "m shrink"; x&
CALL Fresh: x$ = "none": x$ = s$(100, Shrink%): PRINT "s$ shrink "; x$
CALL Fresh: x& = -1: x& = c(4, 2, Shrink%): PRINT "c shrink"; x&
CALL Fresh: x& = -1: x& = m(100, Gone%): PRINT "m erase"; x&
CALL Fresh: x$ = "none": x$ = s$(100, Gone%): PRINT "s$ erase "; x$
CALL Fresh: x& = -1: x& = m(100, FNWipe%): PRINT "m wipe"; x&
CALL Fresh: x& = -1: x& = m(100, Grow%): PRINT "m grow"; x&
CALL Fresh: x$ = "none": x$ = s$(100, Grow%): PRINT "s$ grow "; x$
CALL Fresh: x& = -1: x& = c(4, Grow%, 4): PRINT "c grow"; x&
CALL Fresh: x& = -1: x& = m(100, Spread%): PRINT "m spread"; x&
CALL Fresh: x$ = "none": x$ = s$(100, Spread%): PRINT "s$ spread "; x$
CALL Fresh: x& = -1: x& = c(4, Spread%, 4): PRINT "c spread"; x&
CALL Fresh: PRINT "in expression"; m(100, Spread%) + 1; LEN(s$(100, Shrink%))

PRINT "-- READ"
CALL Fresh: RESTORE nums: READ m(100, Shrink%): PRINT "m shrink"; Junk&
CALL Fresh: RESTORE nums: READ s$(100, Gone%): PRINT "s$ erase"; Junk&
CALL Fresh: RESTORE nums: READ m(100, Grow%): PRINT "m grow"; m(100, 2)
CALL Fresh: RESTORE nums: READ c(4, Spread%, 4): PRINT "c spread"; c(4, 2, 4); c(8, 7, 1)
CALL Fresh: RESTORE words: READ s$(100, Spread%): PRINT "s$ spread "; s$(100, 2); s$(200, 1)
CALL Fresh: RESTORE nums: READ m(100, FNWipe%): PRINT "m wipe"; Junk&
END

nums:
DATA 41
words:
DATA forty-one

failed:
PRINT "error"; ERR
RESUME NEXT

SUB Fresh
    REDIM m(1 TO 100, 1 TO 3) AS LONG, s$(1 TO 100, 1 TO 3), c(1 TO 4, 1 TO 4, 1 TO 4) AS LONG
    m(100, 2) = 5: s$(100, 2) = "five": c(4, 2, 4) = 5
    REDIM junk(0) AS LONG
END SUB

' New strings and a new array take the memory the arrays let go.
SUB Litter
    junk1$ = STRING$(30, "J"): junk2$ = SPACE$(800) + "K"
    REDIM junk(1 TO 4000) AS LONG
END SUB

FUNCTION Junk&
    t& = 0
    FOR i& = LBOUND(junk) TO UBOUND(junk): t& = t& + junk(i&): NEXT
    Junk& = t&
END FUNCTION

FUNCTION Shrink%
    REDIM m(1 TO 1, 1 TO 3) AS LONG, s$(1 TO 1, 1 TO 3), c(1 TO 1, 1 TO 4, 1 TO 4) AS LONG
    Litter
    Shrink% = 2
END FUNCTION

FUNCTION Gone%
    ERASE m, s$, c
    Litter
    Gone% = 2
END FUNCTION

FUNCTION Grow%
    REDIM PRESERVE m(1 TO 100, 1 TO 5000) AS LONG
    REDIM PRESERVE s$(1 TO 100, 1 TO 5000)
    REDIM PRESERVE c(1 TO 4, 1 TO 4, 1 TO 5000) AS LONG
    Litter
    Grow% = 2
END FUNCTION

' Larger in the first dimensions: the old extents would find another element.
FUNCTION Spread%
    REDIM m(1 TO 200, 1 TO 3) AS LONG, s$(1 TO 200, 1 TO 3), c(1 TO 8, 1 TO 8, 1 TO 4) AS LONG
    FOR i = 1 TO 200
        FOR j = 1 TO 3: m(i, j) = i * 10 + j: s$(i, j) = LTRIM$(STR$(i * 10 + j)): NEXT
    NEXT
    FOR i = 1 TO 8
        FOR j = 1 TO 8
            FOR k = 1 TO 4: c(i, j, k) = i * 100 + j * 10 + k: NEXT
        NEXT
    NEXT
    Litter
    Spread% = 2
END FUNCTION
