' A TYPE nobody declared is one error, where an AS clause names it, and nothing follows from it:
' not at the uses of the parameter, variable, field or member of that type.
TYPE Book
    title AS STRING
    shelf AS Shelff
END TYPE
DECLARE SUB Lend (who AS Reader)
COMMON SHARED stock AS Stockk
DIM b AS Book, k AS nosuchtype
k.x = 1
PRINT k.x; b.shelf
stock.n = 3
FUNCTION Find (t$) AS Bok
    Find = t$
END FUNCTION
SUB P (p AS nosuch)
    PRINT p.x
END SUB
