' a() and a$() are two arrays, as a and a$ are two variables: beside DIM a(2), a$() is an array
' of its own (0 to 10), in an assignment and in LINE INPUT, in a SUB too. An array declared with
' an AS type or a DEFtype default is also named with its type's suffix.
DIM a(2)
a(1) = 5
a$(1) = "s"
LINE INPUT a$(2)
PRINT a(1); a!(1); a$(1); "|"; a$(2); "|"; UBOUND(a); UBOUND(a$)
DIM b(3) AS STRING
b$(1) = "t"
PRINT b(1)
DEFINT C
DIM c(3)
c%(2) = 9
PRINT c(2)
Inner
SUB Inner
    DIM n(1)
    n(1) = 7
    n$(3) = "in a SUB"
    PRINT n(1); n$(3); UBOUND(n); UBOUND(n$)
END SUB
