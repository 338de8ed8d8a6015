' A small array DIMmed after COMMON SHARED keeps the COMMON block: the SUBs see its elements,
' for numbers and for strings, and SHARED in a SUB reaches a plain COMMON array the same way.
COMMON SHARED total, names$(), n()
COMMON plain%()
DIM names$(3), n(3), plain%(2)
names$(2) = "b": n(2) = 4: plain%(1) = 7
Show
n(3) = 9
Show
SUB Show
SHARED plain%()
PRINT names$(2); n(2); n(3); plain%(1); UBOUND(n)
END SUB
