' An element of an array of records given with the wrong number of subscripts passes nothing: the
' compile stops there, once, instead of handing the procedure a field that is no element.
TYPE Pt
    x AS LONG
    y AS LONG
END TYPE
DIM a(2) AS Pt
Move a(1, 2)

SUB Move (r AS Pt)
    r.x = 5
END SUB
