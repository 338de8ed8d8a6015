' DECLAREs that agree with the SUBs and FUNCTIONs of another module, each spelling the same kinds
' another way, build and run: AS types for suffixes, a DEFtype default, BYVAL left to the SUB
' line, a record, an array; AS ANY, through which each argument passes as it is.
TYPE Book
    title AS STRING
    year AS INTEGER
END TYPE
DECLARE SUB Agrees (t AS STRING, n AS INTEGER)
DECLARE FUNCTION Twice% (k AS INTEGER)
DECLARE SUB Copy (n AS INTEGER)
DECLARE SUB Shelve (b AS Book)
DECLARE SUB Total (v() AS DOUBLE)
DIM b AS Book, v(2) AS DOUBLE
b.title = "Dune": b.year = 1965
v(1) = 1.5: v(2) = 2
n% = 4
Agrees "n=", n%
PRINT Twice%(21)
Copy n%
PRINT n%
Shelve b
Total v()
DECLARE SUB Bump (a AS ANY, s AS ANY)
DECLARE FUNCTION Half# (d AS ANY)
DECLARE SUB Count (w() AS ANY)
DIM w(3) AS LONG
c& = 41: s$ = "x"
Bump c&, s$
PRINT c&; s$
PRINT Half#(5#)
Count w()
' A record, an element of an array of records, a record inside a record and an array of records
' pass AS ANY field by field, the parameters after them in their places.
TYPE Stack
    top AS Book
    size AS LONG
END TYPE
DECLARE SUB Lend (b AS ANY, days AS INTEGER, who AS ANY)
DECLARE FUNCTION Age% (b AS ANY)
DECLARE SUB Catalog (books() AS ANY, n AS INTEGER)
DIM shelf(2) AS Book, st AS Stack
shelf(1).title = "Emma": shelf(1).year = 1815: shelf(2).year = 1922
st.top.title = "Kim": st.top.year = 1901
Lend b, 14, "Ann"
CALL Lend(shelf(1), 7, "Bo")
Lend st.top, 3, "Cy"
PRINT b.title; b.year; shelf(1).title; shelf(1).year; st.top.title; st.top.year
PRINT Age%(b)
Catalog shelf(), 2
