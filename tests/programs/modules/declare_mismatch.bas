' A DECLARE that disagrees with the SUB or FUNCTION of another module that it names stops the
' build, naming both places: a parameter too few, SINGLE for INTEGER, BYVAL, another result kind,
' an array for a number, a record of other fields, another fixed length.
TYPE Book
    title AS STRING
    year AS INTEGER
END TYPE
DECLARE SUB AddBook (t$, a$, y%)
DECLARE SUB ShowYear (y!)
DECLARE SUB Fill (BYVAL n AS INTEGER)
DECLARE FUNCTION Count& ()
DECLARE SUB Sum (v())
DECLARE SUB Shelve (b AS Book)
DECLARE SUB Label (s AS STRING * 8)
AddBook "Dune", "Herbert", 1965
ShowYear 1950
' BYVAL beside an array (without a SUB too: no routine written in C takes an array); a call
' through AS ANY that passes another kind than the SUB takes.
DECLARE SUB Grow (a AS ANY)
DECLARE SUB Sort (BYVAL n AS INTEGER, z() AS LONG)
DECLARE SUB Fast (BYVAL n AS INTEGER, q() AS LONG)
DIM z(3) AS LONG
Grow 5
Grow 5&
Sort 1, z()
Fast 2, z()
' A record through AS ANY: one of other fields, one of another TYPE, one where the SUB takes a
' number, an array of records of other fields.
TYPE Tape
    title AS STRING
    year AS LONG
END TYPE
DECLARE SUB Keep (k AS ANY)
DECLARE SUB Tally (n AS ANY)
DECLARE SUB Stack (s() AS ANY)
DIM bk AS Book, tp AS Tape, bks(2) AS Book
Keep bk
Keep tp
Tally bk
Stack bks()
