' A FUNCTION whose result is a FIELD variable returns an ordinary string: what the caller keeps
' stays as it was when a later GET reads another record, also from a recursive FUNCTION, and
' after a FUNCTION left by an error.
DECLARE FUNCTION Rec$ (n%)
DECLARE FUNCTION Nest$ (n%)
DECLARE FUNCTION Failing$ ()
OPEN "ffr.dat" FOR RANDOM AS #1 LEN = 5
FIELD #1, 5 AS buf$
LSET buf$ = "one": PUT #1, 1
LSET buf$ = "two": PUT #1, 2
LSET buf$ = "three": PUT #1, 3
x$ = G$
GET #1, 2
PRINT "["; x$; "] ["; buf$; "]"
r$ = Rec$(3)
s$ = Rec$(1)
GET #1, 2
PRINT "["; r$; "] ["; s$; "]"
n$ = Nest$(3)
GET #1, 2
PRINT "["; n$; "]"
ON ERROR GOTO Handler
f$ = "kept"
f$ = Failing$
e$ = Rec$(1)
GET #1, 3
PRINT "["; f$; "] ["; e$; "]"
CLOSE #1
KILL "ffr.dat"
END

Handler:
PRINT "error"; ERR
RESUME NEXT

FUNCTION G$
    FIELD #1, 5 AS G$
    GET #1, 1
END FUNCTION

FUNCTION Rec$ (n%)
    FIELD #1, 5 AS Rec$
    GET #1, n%
END FUNCTION

' Each level lays its own result over the buffer; the inner GET reads record 1 for both.
FUNCTION Nest$ (n%)
    FIELD #1, 5 AS Nest$
    GET #1, n%
    IF n% > 1 THEN inner$ = Nest$(n% - 1): GET #1, 3: PRINT "level"; n%; "["; inner$; "]"
END FUNCTION

FUNCTION Failing$
    FIELD #1, 5 AS Failing$
    GET #1, 2
    ERROR 5
END FUNCTION
