' An array of records that the main module shares is not known in another module: a field of
' its element there is the program's error, told at the name in that module.
TYPE Rec
    city AS STRING * 10
END TYPE
DECLARE SUB Show ()
DIM SHARED book(5) AS Rec
book(1).city = "Oslo"
Show
