' A record that a procedure declares with SHARED ... AS is that record there, without a DIM before.
TYPE Rec
    v AS LONG
    s AS STRING * 5
END TYPE
Fill
Show
SUB Fill
    SHARED q AS Rec
    q.v = 42
    q.s = "hello"
    PRINT q.v; q.s
END SUB
SUB Show
    SHARED q AS Rec
    PRINT q.v + 1; LEFT$(q.s, 2)
END SUB
