' An array that no statement declares takes its element type from DEFtype like a variable.
DEFSTR S
DEFINT A
DEFLNG L
DEFDBL D
S(1) = "str": PRINT S(1)
A(1) = 2.5: PRINT A(1)
L(2) = 100000: PRINT L(2) * 3
D(3) = 1 / 3: PRINT D(3)
X(4) = 1.5: PRINT X(4)
