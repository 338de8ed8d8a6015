' A FIELD variable given to a BYVAL string parameter, a FUNCTION's or a DEF FN's, is the
' procedure's own copy of the text it held at the call: a GET, a GET into a record, a PUT or an
' LSET over the same bytes rewrites the FIELD string in place, and the parameter keeps its text,
' also when a procedure the body calls does the rewriting.
TYPE Rec8
    s AS STRING * 8
END TYPE
DECLARE SUB AfterGet (BYVAL a AS STRING)
DECLARE SUB AfterRecordGet (BYVAL a AS STRING)
DECLARE SUB AfterLset (BYVAL a AS STRING)
DECLARE SUB AfterCall (BYVAL a AS STRING)
DECLARE SUB GetSecond ()
DECLARE FUNCTION Later$ (BYVAL a AS STRING)
OPEN "fieldbv.dat" FOR RANDOM AS #1 LEN = 8
FIELD #1, 8 AS t$
LSET t$ = "record-1": PUT #1, 1
LSET t$ = "record-2": PUT #1, 2
GET #1, 1: AfterGet t$
GET #1, 1: AfterRecordGet t$
GET #1, 1: AfterLset t$
GET #1, 1: AfterCall t$
GET #1, 1: PRINT Later$(t$); " "; t$
DEF FNafter$ (a$)
    GET #1, 2
    FNafter$ = a$
END DEF
GET #1, 1: PRINT FNafter$(t$); " "; t$
CLOSE #1
KILL "fieldbv.dat"

SUB AfterGet (BYVAL a AS STRING)
    GET #1, 2
    PRINT a
END SUB

SUB AfterRecordGet (BYVAL a AS STRING)
    DIM r AS Rec8
    GET #1, 2, r
    PRINT a; " "; r.s
END SUB

SUB AfterLset (BYVAL a AS STRING)
    FIELD #1, 8 AS mine$
    LSET mine$ = "record-3"
    PRINT a; " "; mine$
END SUB

SUB AfterCall (BYVAL a AS STRING)
    GetSecond
    PRINT a
END SUB

SUB GetSecond
    GET #1, 2
END SUB

FUNCTION Later$ (BYVAL a AS STRING)
    DIM r AS Rec8
    r.s = "record-4"
    PUT #1, 3, r
    Later$ = a
END FUNCTION
