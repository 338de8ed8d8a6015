' A CONST of the module is one name in every place, so each of these is refused at its place:
' a SUB, FUNCTION, DEF FN or DECLARE of its name (the later of the two), a variable its scope
' used before the CONST, SHARED of a constant, and a store from a procedure before the CONST.
x = 3
INPUT y%
CONST c = 5, x = 1, y = 2
FUNCTION c (n)
    c = n * 10
END FUNCTION
SUB d (n)
END SUB
DEF FNe = 2
DECLARE FUNCTION g& (n)
CONST d = 1, FNe = 3, g = 4
SUB s
    SHARED c
    CONST k = 1
    SHARED k
    m = 3
    CONST m = 4
    later$ = "x"
    FOR later = 1 TO 2: NEXT
END SUB
CONST later = 6
