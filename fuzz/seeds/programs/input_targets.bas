' INPUT, LINE INPUT and READ store into array elements and record fields, the fixed-length ones
' padded or cut to their width, as into plain variables.
TYPE Rec
    N AS INTEGER
    Tag AS STRING * 4
    Note AS STRING
END TYPE
DIM A(3) AS DOUBLE, S$(2), F(1 TO 2) AS STRING * 3, R AS Rec, Rs(2) AS Rec
INPUT "Numbers"; A(1), A(2), S$(1)
LINE INPUT S$(2)
INPUT R.N, R.Tag, Rs(1).Tag
LINE INPUT F(2)
PRINT A(1); A(2); S$(1); "|"; S$(2); "|"; R.N; "["; R.Tag; "]["; Rs(1).Tag; "]["; F(2); "]"
READ B%(2), R.Note, Rs(2).N, F(1), Rs(2).Tag
PRINT B%(2); R.Note; Rs(2).N; "["; F(1); "]["; Rs(2).Tag; "]"
DATA 7, "note", -3, abcdef, xy
