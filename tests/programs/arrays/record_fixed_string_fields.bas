' STRING * n elements of array fields take strings without a warning, in a record variable and
' in a record nested in another; each element keeps its own width.
TYPE Slots
    names(3) AS STRING * 4
    count AS INTEGER
END TYPE
TYPE Shelf
    label AS STRING * 2
    inner AS Slots
END TYPE
DIM s AS Slots
DIM sh AS Shelf
s.names(2) = "abcdefg"
s.names(0) = "x"
s.names(3) = "param"
s.count = 2
sh.inner.names(1) = "nested!"
sh.label = "L"
PRINT "["; s.names(0); "]["; s.names(2); "]["; s.names(3); "]"; s.count
PRINT "["; sh.inner.names(1); "]["; sh.label; "]"
n$ = s.names(2) + s.names(3)
PRINT "["; n$; "]"; LEN(n$)
