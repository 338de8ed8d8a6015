' A module's COMMON that disagrees with the main program's at a place of its block stops the
' build, naming both COMMON statements: another type, an array for a number, a record of other
' fields or of another TYPE, another fixed length, another extension kind; and a module's block
' that goes past the main program's, or that the main program does not have.
TYPE Place
    x AS INTEGER
    y AS INTEGER
END TYPE
TYPE Spot
    x AS INTEGER
    y AS INTEGER
END TYPE
COMMON SHARED g AS INTEGER, h AS LONG, v AS DOUBLE
COMMON /rec/ r AS Place
COMMON /tname/ q AS Place
COMMON /text/ t AS STRING * 8
COMMON /kinds/ k AS _UNSIGNED LONG
COMMON /short/ s1 AS INTEGER
PRINT g
