' A module compiled apart (-c) and linked later through its object: its COMMON that disagrees
' with the main program's is told with both places, the module's named by its source.
TYPE Point3
    x AS INTEGER
END TYPE
DECLARE SUB Show ()
COMMON SHARED g AS INTEGER, p AS Point3
g = 5
Show
