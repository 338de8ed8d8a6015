' A field read or written with the suffix of its own type is that field, in records of every kind.
TYPE Pt
    x AS INTEGER
    big AS LONG
    r AS SINGLE
    d AS DOUBLE
    c AS CURRENCY
    n AS STRING * 4
END TYPE
DIM p AS Pt, ps(2) AS Pt
p.x% = 7: p.big& = 70000: p.r! = 1.5: p.d# = 2.25: p.c@ = 3.5: p.n$ = "ab"
PRINT p.x%; p.x; p.big&; p.r!; p.d#; p.c@; "["; p.n$; "]"
ps(1).x% = p.x% + 1
INPUT "", ps(2).x%
PRINT ps(1).x%; ps(2).x; LEN(p.n$)
SUB Show (q AS Pt)
    PRINT q.x% * 2; q.n$
END SUB
Show p
