' LSET and RSET take their value before their target: a FUNCTION or DEF FN called by the value
' may replace, free or move the target's string, or the array of an element, and the target as
' the call left it receives the value, at its length. An element that the call removed is out
' of range.
DECLARE FUNCTION f$ ()
DECLARE FUNCTION g$ ()
DECLARE SUB q (t$)
TYPE Rec
    v AS STRING
    t AS STRING * 8
END TYPE
DIM SHARED s$, k$, r AS Rec, act%
REDIM SHARED sa$(1 TO 3), ra(1 TO 3) AS Rec
DEF FNd$
    s$ = "ab": k$ = STRING$(7, "K")
    FNd$ = "XYZ"
END DEF
ON ERROR GOTO failed

s$ = "old" + "text": RSET s$ = f$: PRINT "rset ["; s$; "] ["; k$; "]"
s$ = "old" + "text": LSET s$ = FNd$: PRINT "def fn ["; s$; "] ["; k$; "]"
s$ = "old" + "text": q s$: PRINT "by reference ["; s$; "] ["; k$; "]"
s$ = "old" + "text": LSET s$ = s$ + f$: PRINT "itself ["; s$; "] ["; k$; "]"
act% = 1: sa$(1) = "old" + "text": LSET sa$(1) = g$: PRINT "element ["; sa$(1); "] ["; k$; "]"
act% = 2: r.v = "old" + "text": LSET r.v = g$: PRINT "field ["; r.v; "] ["; k$; "]"
act% = 3: ra(1).v = "old" + "text": RSET ra(1).v = g$: PRINT "element field ["; ra(1).v; "] ["; k$; "]"
act% = 4: ra(1).t = "oldtext": LSET ra(1).t = g$: PRINT "fixed element field ["; ra(1).t; "] ["; k$; "]"
act% = 5: r.t = "oldtext": RSET r.t = g$: PRINT "fixed field ["; r.t; "] ["; k$; "]"
act% = 6: LSET sa$(2) = g$: PRINT "erased"
act% = 7: REDIM sa$(1 TO 3): RSET sa$(2) = g$: PRINT "shrunk"
act% = 8: LSET ra(2).v = g$: PRINT "records erased"
END

failed:
PRINT "error"; ERR; ": ";
RESUME NEXT

FUNCTION f$
    s$ = "n": k$ = STRING$(7, "K")
    f$ = "XYZ"
END FUNCTION

FUNCTION g$
    SELECT CASE act%
    CASE 1: sa$(1) = "nn"
    CASE 2: r.v = "nn"
    CASE 3: ra(1).v = "nn"
    CASE 4: ra(1).t = "nn"
    CASE 5: r.t = "nn"
    CASE 6: ERASE sa$
    CASE 7: REDIM sa$(1 TO 1)
    CASE 8: ERASE ra
    END SELECT
    k$ = STRING$(7, "K")
    g$ = "XYZ"
END FUNCTION

SUB q (t$)
    LSET t$ = f$
END SUB
