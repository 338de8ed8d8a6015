' A CONST that a procedure declares with a suffix is what that procedure reads under the bare name,
' also where the module shares a variable of that name with every procedure; the module's
' variables keep their values.
COMMON SHARED c AS INTEGER, s$
DIM SHARED d AS LONG, e
c = 1: d = 2: e = 1.5: s$ = "module"
Own
PRINT c; d; e; s$

SUB Own
    CONST c% = 5, d& = 70000, e# = 2.25, s$ = "own"
    PRINT c; d; e; s
    PRINT c%; d&; e#; s$
    PRINT c! + d% + e!; LEN(s)
END SUB
