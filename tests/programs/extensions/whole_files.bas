' _WRITEFILE and _READFILE$ move every byte as it is, CHR$(0) and CHR$(26) included.
FOR i = 0 TO 255
    all$ = all$ + CHR$(i)
NEXT
_WRITEFILE "bytes.bin", all$ + CHR$(26) + CHR$(0)
back$ = _READFILE$("bytes.bin")
PRINT "length"; LEN(back$); "same:"; back$ = all$ + CHR$(26) + CHR$(0)
PRINT "byte 1:"; ASC(back$); " byte 27:"; ASC(MID$(back$, 27)); " last:"; ASC(RIGHT$(back$, 1))

' Writing again replaces the file; it never appends.
_WRITEFILE "short.txt", "first version, longer"
_WRITEFILE "short.txt", "second" + CHR$(13) + CHR$(10)
PRINT "["; _READFILE$("short.txt"); "]"

' An empty text makes an empty file; a number is written as its text.
_WRITEFILE "empty.txt", ""
PRINT "empty:"; LEN(_READFILE$("empty.txt"))
_WRITEFILE "number.txt", 42
PRINT "number: ["; _READFILE$("number.txt"); "]"

' A file written with PRINT # reads back whole.
OPEN "lines.txt" FOR OUTPUT AS #1
PRINT #1, "alpha"
PRINT #1, "beta"
CLOSE #1
t$ = _READFILE$("lines.txt")
PRINT "lines:"; LEN(t$); INSTR(t$, "beta")
