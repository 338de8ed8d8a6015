TYPE Book
    title AS STRING
    year AS INTEGER
END TYPE
DEFINT N
SUB Agrees (t$, n)
    PRINT t$; n
END SUB
FUNCTION Twice% (k%)
    Twice% = 2 * k%
END FUNCTION
SUB Copy (BYVAL n AS INTEGER)
    n = 0
END SUB
SUB Shelve (b AS Book)
    PRINT b.title; b.year
END SUB
DEFDBL V
SUB Total (v())
    PRINT v(1) + v(2)
END SUB
SUB Bump (a AS LONG, s AS STRING)
    a = a + 1: s = s + "y"
END SUB
FUNCTION Half# (d AS DOUBLE)
    Half# = d / 2
END FUNCTION
SUB Count (w() AS LONG)
    PRINT UBOUND(w)
END SUB
SUB Lend (b AS Book, days AS INTEGER, who AS STRING)
    PRINT who; " has "; b.title; days
    b.year = b.year + 1: b.title = b.title + "*"
END SUB
FUNCTION Age% (b AS Book)
    Age% = 2000 - b.year
END FUNCTION
SUB Catalog (books() AS Book, n AS INTEGER)
    PRINT books(1).title; books(2).year; n
END SUB
