' A BSAVE file shorter than its header says is Input past end of file for BLOAD, and nothing
' changes. Without an offset BLOAD puts the bytes back where the header says they came from:
' the DEF SEG segment and offset BSAVE was given; an array's image taken through VARPTR keeps
' no address, so loading it without one is an Illegal function call.
ON ERROR GOTO h
OPEN "short.bin" FOR OUTPUT AS #1
PRINT #1, CHR$(253); MKI$(0); MKI$(0); MKI$(8); "abcd";
CLOSE #1
DIM a(1 TO 2) AS LONG
a(1) = 11: a(2) = 22
BLOAD "short.bin", VARPTR(a(1))
PRINT "array:"; a(1); a(2)
DEF SEG = &H3000
POKE 0, 7
BLOAD "short.bin", 0
PRINT "segment:"; PEEK(0)
' back where it came from: the text screen's memory, whatever DEF SEG says when loading
DEF SEG = &HB800
POKE 4, 65
BSAVE "cell.bin", 4, 1
POKE 4, 66
DEF SEG
BLOAD "cell.bin"
DEF SEG = &HB800
PRINT "cell:"; PEEK(4)
DEF SEG
BSAVE "arr.bin", VARPTR(a(1)), 8
a(1) = 0
BLOAD "arr.bin"
PRINT "no address:"; a(1)
DEF SEG = &HB800
BSAVE "arr2.bin", VARPTR(a(2)), 4
a(2) = 0
BLOAD "arr2.bin"
PRINT "not the screen:"; a(2)
' DEF SEG naming the array from the element saved: the header can say where it goes
a(1) = 99
DEF SEG = VARSEG(a(1))
BSAVE "arr3.bin", VARPTR(a(1)), 4
a(1) = 0
DEF SEG
BLOAD "arr3.bin"
PRINT "named:"; a(1)
END
h: PRINT "error"; ERR: RESUME NEXT
