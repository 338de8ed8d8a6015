' An unknown field is told at its name, in an expression and as a target.
TYPE Book
    title AS STRING * 20
END TYPE
DIM shelf(3) AS Book, b AS Book
PRINT RTRIM$(shelf(1).titel)
b.yeer = 1965
