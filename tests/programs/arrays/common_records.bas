' An array of records in COMMON gets its elements from the DIM after the COMMON statement, and a
' SUB reaches them through COMMON SHARED.
TYPE Place
    x AS INTEGER
    tag AS STRING * 3
END TYPE
COMMON SHARED route() AS Place
DIM route(2) AS Place
route(2).x = 7: route(2).tag = "xyz"
Show
PRINT route(2).x; route(1).x; route(1).tag; "|"

SUB Show
    PRINT route(2).x; route(2).tag
    route(1).x = 3: route(1).tag = "ab"
END SUB
