' GET and PUT take the array's block, its end and the element after the element's subscripts:
' a FUNCTION there may resize the array, and a block larger than the array as the call left it
' is refused, never written past it.
DECLARE FUNCTION Smaller% ()
DECLARE FUNCTION Larger% ()
DECLARE FUNCTION Colour% ()
SCREEN 13
REDIM SHARED buf(0 TO 100) AS LONG
ON ERROR GOTO failed
PSET (101, 101), 4
GET (100, 100)-(103, 103), buf(Smaller%)
PRINT "smaller:"; UBOUND(buf)
GET (100, 100)-(103, 103), buf(Larger%)
PRINT "larger:"; UBOUND(buf); buf(0)
PUT (200, 100), buf(Larger%), PSET
PRINT "put:"; POINT(201, 101)
REDIM buf(0 TO 1) AS LONG
PUT (200, 150), buf, PSET, Colour%
PRINT "colour:"; POINT(201, 151); UBOUND(buf)
END

failed:
PRINT "error"; ERR; ": ";
RESUME NEXT

FUNCTION Smaller%
    REDIM buf(0 TO 1) AS LONG
    Smaller% = 0
END FUNCTION

FUNCTION Larger%
    REDIM PRESERVE buf(0 TO 1000) AS LONG
    Larger% = 0
END FUNCTION

FUNCTION Colour%
    REDIM PRESERVE buf(0 TO 1000) AS LONG
    GET (100, 100)-(103, 103), buf
    Colour% = 0
END FUNCTION
