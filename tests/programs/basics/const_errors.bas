' Constants that are not constant, or do not fit their type, are compile-time errors.
y = 3
CONST Q = Y + 1
CONST R% = 1 / 0
CONST H& = 3000000000
CONST OK = 2, U = OK * 3
CONST S$ = 5
CONST V = W, W = 7
CONST Z = Z + 1
PRINT U
