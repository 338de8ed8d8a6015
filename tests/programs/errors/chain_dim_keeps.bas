' A program that chains to itself and to another with the same COMMON and DIM lines: the first DIM of an
' array that arrived keeps its elements when its bounds are the ones that arrived; other bounds
' are error 10 at that DIM, and the array stays as it came; a later DIM makes it afresh. A DIM
' without AS keeps the type COMMON gave the array (l() is LONG here and after CHAIN).
TYPE PT
    x AS INTEGER
    t AS STRING * 3
END TYPE
COMMON n AS LONG, a() AS INTEGER, w() AS STRING * 4, p() AS PT, z(), l() AS LONG
ON ERROR GOTO refused
DIM a(10) AS INTEGER, w(3) AS STRING * 4, p(1 TO 2) AS PT, l(1)
n = n + 1
PRINT "run"; n; "a(5)="; a(5); "w(2)=["; w(2); "] p(2)="; p(2).x; "["; p(2).t; "] l(1)="; l(1)
IF n = 3 THEN
    DIM z(4)
    PRINT "z:"; z(4); UBOUND(z)
    DIM a(10) AS INTEGER
    PRINT "a DIM again makes it afresh:"; a(5)
    END
END IF
a(5) = a(5) + 10: w(2) = "w" + LTRIM$(STR$(n)): p(2).x = n: p(2).t = "p" + LTRIM$(STR$(n)): l(1) = l(1) + 2.6
REDIM z(2 TO 4): z(4) = n / 2
IF n = 2 THEN CHAIN "chain_dim_keeps_other"
CHAIN "chain_dim_keeps"
refused:
PRINT "error"; ERR; "at the DIM"
RESUME NEXT
