' A STRING * n variable or record field passes every byte to a STRING parameter, CHR$(0)
' among them, and gets every byte back; MID$ = on such a variable sees its whole width.
TYPE Rec
    t AS STRING * 3
END TYPE
DIM f AS STRING * 4, r AS Rec, g AS STRING * 6
f = "A" + CHR$(0) + "BC"
CALL Show(f)
PRINT LEN(f); ASC(MID$(f, 2, 1)); MID$(f, 3)
CALL FirstToZ(f)
PRINT MID$(f, 1, 1); ASC(MID$(f, 2, 1)); MID$(f, 3)
r.t = CHR$(0) + "xy"
CALL Show(r.t)
CALL FirstToZ(r.t)
PRINT r.t
g = STRING$(6, 0)
MID$(g, 3, 2) = "AB"
PRINT ASC(g); MID$(g, 3, 2); ASC(MID$(g, 6, 1))
MID$(g, 6) = "Q"
PRINT ASC(MID$(g, 5, 1)); MID$(g, 6)

SUB Show (s AS STRING)
    PRINT "len"; LEN(s); ":";
    FOR i = 1 TO LEN(s): PRINT ASC(MID$(s, i, 1)); : NEXT
    PRINT
END SUB

SUB FirstToZ (s AS STRING)
    MID$(s, 1, 1) = "Z"
END SUB
