TYPE Book
    title AS STRING
    year AS LONG
END TYPE
SUB AddBook (t$, a$, y%, i$)
    PRINT t$; a$; y%; i$
END SUB
SUB ShowYear (y%)
    PRINT y%
END SUB
SUB Fill (BYVAL n AS INTEGER)
    PRINT n
END SUB
FUNCTION Count% ()
    Count% = 1
END FUNCTION
SUB Sum (v)
    PRINT v
END SUB
SUB Shelve (b AS Book)
    PRINT b.title
END SUB
SUB Label (s AS STRING * 10)
    PRINT s
END SUB
SUB Grow (a AS LONG)
    a = a + 1
END SUB
SUB Sort (n AS INTEGER, z() AS LONG)
    PRINT n
END SUB
SUB Keep (k AS Book)
    PRINT k.title
END SUB
SUB Tally (n AS INTEGER)
    PRINT n
END SUB
SUB Stack (s() AS Book)
    PRINT s(1).title
END SUB
