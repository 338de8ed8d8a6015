' A variable declared twice in one scope, as written or with its AS type's own suffix, is one
' variable: the second DIM only warns, at its name.
DIM x AS _BYTE
DIM x%%
DIM y: DIM y
x%% = 6: y = 8
PRINT x; y
