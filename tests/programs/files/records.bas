' RANDOM files of TYPE records, an array of records, and plain values; CURRENCY keeps its
' fractions and STRING * n reads n bytes
TYPE Item
    Id AS INTEGER
    Count AS LONG
    Price AS CURRENCY
    Weight AS SINGLE
    Ratio AS DOUBLE
    Label AS STRING * 6
END TYPE
DIM R AS Item, Back AS Item
DIM Shelf(1 TO 2) AS Item
OPEN "ITEMS.DAT" FOR RANDOM AS #1 LEN = LEN(R)
R.Id = 7: R.Count = 100000: R.Price = 1.5@: R.Weight = .25: R.Ratio = 1# / 3: R.Label = "bolt"
PUT #1, 1, R
Shelf(2).Id = 9: Shelf(2).Label = "nut": Shelf(2).Price = 12.3456@
PUT #1, 2, Shelf(2)
GET #1, 1, Back
PRINT Back.Id; Back.Count; Back.Price; Back.Weight; Back.Ratio; "["; Back.Label; "]"
GET #1, 2, Shelf(1)
PRINT Shelf(1).Id; Shelf(1).Price; "["; Shelf(1).Label; "]"
PRINT LOF(1); LEN(R)
CLOSE
OPEN "VALS.DAT" FOR RANDOM AS #1 LEN = 16
C@ = 2.75: PUT #1, 1, C@
V$ = "hello": PUT #1, 2, V$
DIM Fx AS STRING * 4
Fx = "abcd": PUT #1, 3, Fx
C@ = 0: GET #1, 1, C@
W$ = "old": GET #1, 2, W$
Fx = "": GET #1, 3, Fx
PRINT C@; "["; W$; "]["; Fx; "]"
DIM N(1 TO 3) AS INTEGER
GET #1, 3, N(2): GET #1, 2, Back.Id
PRINT N(2); Back.Id
CLOSE
