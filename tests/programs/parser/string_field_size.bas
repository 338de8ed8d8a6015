' A fixed-length string of no characters is refused at its line in a TYPE.
TYPE Rec
    n AS INTEGER
    s AS STRING * 0
END TYPE
DIM r AS Rec
