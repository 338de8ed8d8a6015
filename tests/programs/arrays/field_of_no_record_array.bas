' A field of an element of an array that holds no records, or of no array at all, is the
' program's error, told at the name as written.
TYPE Place
    city AS STRING * 10
END TYPE
DIM counts(5) AS INTEGER
DIM places(3) AS Place
PRINT counts(1).city
x$ = book(2).city
book(3).city = "Oslo"
INPUT counts(4).City
places(1).city = "Rome"
