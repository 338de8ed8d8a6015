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
