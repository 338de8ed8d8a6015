' Arrays of records are checked like any other array.
TYPE Cell
  V AS INTEGER
END TYPE
DIM C(5) AS Cell
C(5).V = 3
PRINT C(5).V
i = 6
C(i).V = 4
