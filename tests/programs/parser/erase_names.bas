' ERASE takes names of arrays only: a literal, an operator or an empty item is refused at its
' place, once, and the line goes on after it.
DIM a(5)
a(1) = 7
ERASE "a"
ERASE a, ,
IF a(1) THEN ERASE + ELSE ERASE 5
PRINT a(1)
