' OPTION BASE 1: implicit arrays run from 1 to 10 and DIM without TO starts at 1.
OPTION BASE 1
A(10) = 5: B(1, 1) = 2
DIM C(3), E(0 TO 2)
C(1) = 11: C(3) = 33
PRINT A(10); B(1, 1); LBOUND(A); UBOUND(A); C(1); C(3); LBOUND(C); UBOUND(C); LBOUND(E)
A(0) = 1
