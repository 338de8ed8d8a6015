' A whole array passed to an array parameter of another element kind or another TYPE is refused
' at the argument, however the procedure is called.
DEFINT I
TYPE Pt
    x AS INTEGER
    y AS INTEGER
END TYPE
TYPE Named
    title AS STRING
END TYPE
TYPE Bag
    v(3) AS INTEGER
END TYPE
DECLARE FUNCTION Total! (p!(), n%)
DECLARE SUB Elsewhere (a() AS LONG)
DECLARE SUB Plain (a())
DIM counts%(3), names$(3), d#(3), pts(3) AS Pt, books(3) AS Named
DIM b(3) AS _BYTE, ub(3) AS _UNSIGNED _BYTE, four(3) AS STRING * 4, idx(3)
DIM bag AS Bag
PRINT Total!(counts%(), 3)
CALL Fill(names$())
Twice d#()
Move books()
Move counts%()
Fill pts()
Bytes ub()
Texts four()
Words four()
Fixed names$()
Elsewhere d#()
Plain idx()
Elsewhere bag.v()
Pass counts%()

FUNCTION Total! (p!(), n%)
    Total! = p!(1) * n%
END FUNCTION
SUB Fill (p!())
END SUB
SUB Twice (y() AS INTEGER)
END SUB
SUB Move (v() AS Pt)
END SUB
SUB Bytes (a() AS _BYTE)
END SUB
SUB Texts (a() AS STRING * 5)
END SUB
SUB Words (a() AS STRING)
END SUB
SUB Fixed (a() AS STRING * 4)
END SUB
SUB Pass (a() AS INTEGER)
    Fill a()
END SUB
