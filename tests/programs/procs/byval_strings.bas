' A BYVAL string parameter, a DEF FN string parameter and the string fields of a BYVAL record
' are the procedure's own copies: what the procedure does to them (appending, assigning,
' changing them in place, passing them on) never reaches the caller's variable, and a
' variable that the procedure changes through another name leaves the copy as it was.
TYPE Item
    label AS STRING
    code AS STRING * 4
    n AS LONG
END TYPE
DECLARE SUB AddX (BYVAL a AS STRING)
DECLARE SUB Replace (BYVAL a AS STRING)
DECLARE FUNCTION Shout$ (BYVAL a AS STRING)
DECLARE SUB ChangeItem (BYVAL it AS Item)
DECLARE SUB SharedChanged (BYVAL a AS STRING)
DECLARE SUB PassOn (BYVAL a AS STRING)
DECLARE SUB SetIt (x AS STRING)
DECLARE SUB KeepStatic (BYVAL a AS STRING)
DECLARE SUB Failing (BYVAL a AS STRING)
DECLARE SUB Deep (BYVAL a AS STRING, n AS INTEGER)
DIM SHARED g$
DEF FNbang$ (x$)
    x$ = x$ + "!"
    MID$(x$, 1, 1) = "*"
    FNbang$ = x$
END DEF
DEF FNtwice$ (x$) = x$ + x$

t$ = "abc"
FOR i = 1 TO 5: AddX t$: NEXT
PRINT t$
t$ = STRING$(30, "t")
Replace t$
j$ = STRING$(30, "j")
PRINT LEN(t$); t$
PRINT Shout$(t$); " "; LEFT$(t$, 3)
t$ = "q"
PRINT FNbang$(t$); " "; t$; " "; FNtwice$(t$); " "; t$
DIM it AS Item
it.label = "label": it.code = "ab": it.n = 1
ChangeItem it
PRINT it.label; " ["; it.code; "]"; it.n
g$ = "shared"
SharedChanged g$
PRINT g$
t$ = "abc"
PassOn t$
PRINT t$
KeepStatic t$
KeepStatic t$
PRINT t$
ON ERROR GOTO handler
Failing t$
PRINT t$
Deep t$, 3
PRINT t$
END
handler:
PRINT "error"; ERR
RESUME NEXT

SUB AddX (BYVAL a AS STRING)
    a = a + "x"
END SUB

SUB Replace (BYVAL a AS STRING)
    a = STRING$(20, "z")
END SUB

FUNCTION Shout$ (BYVAL a AS STRING)
    MID$(a, 1, 3) = "ABC"
    a = a + "!"
    Shout$ = LEFT$(a, 3) + RIGHT$(a, 1)
END FUNCTION

SUB ChangeItem (BYVAL it AS Item)
    it.label = it.label + "x"
    MID$(it.code, 1, 1) = "Z"
    it.n = 2
    PRINT it.label; " ["; it.code; "]"; it.n
END SUB

SUB SharedChanged (BYVAL a AS STRING)
    g$ = "changed"
    PRINT a; " "; g$
END SUB

SUB PassOn (BYVAL a AS STRING)
    SetIt a
    PRINT a
END SUB

SUB SetIt (x AS STRING)
    x = x + "-set"
END SUB

SUB KeepStatic (BYVAL a AS STRING) STATIC
    a = a + "s"
    PRINT a
END SUB

SUB Failing (BYVAL a AS STRING)
    a = a + "f"
    ERROR 5
    PRINT "never"
END SUB

SUB Deep (BYVAL a AS STRING, n AS INTEGER)
    a = a + LTRIM$(STR$(n))
    IF n > 0 THEN Deep a, n - 1
    PRINT a
END SUB
