' An array of records named by STATIC keeps its records from one call to the next: written
' without bounds and sized by REDIM (PRESERVE too) or DIM, or written with bounds. ERASE, SWAP,
' LBOUND, UBOUND and passing it whole work on it as on any array of records.
TYPE Rec
    nm AS STRING
    n AS INTEGER
    code AS STRING * 3
END TYPE
DECLARE SUB Show (r() AS Rec)
FOR k = 1 TO 3: Keep k: NEXT
Fixed 1: Fixed 2
SUB Keep (k)
    STATIC ra() AS Rec
    IF k = 1 THEN REDIM ra(1 TO 4) AS Rec
    IF k = 3 THEN REDIM PRESERVE ra(1 TO 5) AS Rec
    ra(k).nm = "r" + LTRIM$(STR$(k)): ra(k).n = k: ra(k).code = "xyz!"
    Show ra()
END SUB
SUB Fixed (k)
    STATIC fa(2) AS Rec
    STATIC sized() AS Rec
    IF k = 1 THEN DIM sized(1) AS Rec
    fa(k).nm = "f" + LTRIM$(STR$(k)): sized(k - 1).n = 10 * k
    SWAP fa(1), fa(2)
    PRINT fa(1).nm; "|"; fa(2).nm; sized(0).n; sized(1).n
    IF k = 2 THEN ERASE sized: REDIM sized(1) AS Rec: PRINT sized(0).n; sized(1).n
END SUB
SUB Show (r() AS Rec)
    PRINT LBOUND(r); UBOUND(r);
    FOR i = LBOUND(r) TO UBOUND(r): PRINT "|"; r(i).nm; r(i).n; r(i).code;: NEXT: PRINT
END SUB
