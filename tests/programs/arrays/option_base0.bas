' Without OPTION BASE, implicit and declared arrays start at 0; a written lower bound holds.
A(10) = 5: B$(2, 3) = "x"
PRINT A(10); A(0); B$(2, 3); LBOUND(A); UBOUND(A); UBOUND(B$, 2)
DIM C(3), E(1 TO 2)
PRINT LBOUND(C); UBOUND(C); LBOUND(E)
