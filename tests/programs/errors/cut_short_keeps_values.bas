' A statement that an error cuts short lets go what it took, and only that: what it stored before
' the error, what it was given by reference, and what a statement around it still holds keep
' their values.
TYPE Rec
    s AS STRING
    n AS LONG
END TYPE
DIM SHARED t$, ez AS STRING * 4, rq(3) AS Rec
'$DYNAMIC
DIM ps$(5)
t$ = "text": ez = "fix"
ON ERROR GOTO handled
FOR pass% = 1 TO 3
    DIM a AS STRING = UCASE$(t$) + STR$(pass%), b AS INTEGER = CINT(1E6)
    r$ = "r" + STR$(pass%)
    r$ = r$ + UCASE$(t$) + CHR$(300)
    v$ = "keep": TakeTwo v$, t$ + CHR$(300)
    TakeText ez, CINT(1E6)
    REDIM ps$(5): ps$(3) = "elem" + STR$(pass%): TakeText ps$(3), CINT(1E6)
    rq(1).s = "rec" + STR$(pass%): TakeRec rq(1), CINT(1E6)
    READ d$, d%
    SELECT CASE t$ + "!"
    CASE CHR$(300): PRINT "never"
    CASE ELSE: PRINT "never"
    END SELECT
    SELECT CASE t$ + "?"
    CASE "text?": c$ = UCASE$(t$) + CHR$(300): c$ = LEFT$("body1234", 4 + pass%)
    END SELECT
    Inside
    PRINT
    PRINT a; " "; r$; " "; v$; " "; ez; " "; ps$(3); " "; rq(1).s; " "; d$; " "; c$; " "; s$
    REDIM ps$(8): ps$(8) = "new" + STR$(pass%): PRINT ps$(8)
NEXT
END
DATA one, 100000, two, 100000, three, 100000
handled:
PRINT ERR;
RESUME NEXT

SUB TakeTwo (a$, b$)
    a$ = "changed"
END SUB

SUB TakeText (x$, y AS INTEGER)
    x$ = "changed"
END SUB

SUB TakeRec (x AS Rec, y AS INTEGER)
    x.s = "changed"
END SUB

SUB Inside
    SHARED s$
    ON ERROR RESUME NEXT
    s$ = "in"
    SELECT CASE t$ + "."
    CASE ELSE: s$ = s$ + UCASE$(t$) + CHR$(300): s$ = s$ + "side"
    END SELECT
END SUB
