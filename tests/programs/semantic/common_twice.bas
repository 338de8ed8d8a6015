' A COMMON variable named twice, as written or with its AS type's own suffix, would take two
' places of its block and be read at one and written at the other: refused at the second name.
COMMON SHARED b, b
COMMON SHARED a%%, a AS _BYTE
COMMON /blk/ c(), d
COMMON /blk/ c()
a = 5: b = 7
PRINT a%%; b
