' Fixed-length strings whose length is a CONST, in DIM and in a TYPE.
CONST NAMELEN = 5, TAGLEN = NAMELEN - 2
DIM s AS STRING * NAMELEN
s = "abcdefgh"
PRINT "["; s; "]"; LEN(s)
TYPE Rec
    tag AS STRING * TAGLEN
    n AS INTEGER
END TYPE
DIM r AS Rec
r.tag = "wxyz"
PRINT "["; r.tag; "]"; LEN(r)
DIM t$ * TAGLEN
PRINT LEN(t$)
