' BSAVE and BLOAD take the element VARPTR names, and the room after it, after their length: a
' FUNCTION there may move or erase the array.
DECLARE FUNCTION Moved& ()
DECLARE FUNCTION Gone& ()
REDIM SHARED a(0 TO 9) AS INTEGER
ON ERROR GOTO failed
FOR i = 0 TO 9: a(i) = i * 11: NEXT
BSAVE "a.bin", VARPTR(a(0)), Moved&
REDIM a(0 TO 9) AS INTEGER
BLOAD "a.bin", VARPTR(a(0))
PRINT a(0); a(4); a(9)
BSAVE "b.bin", VARPTR(a(0)), Gone&
PRINT "saved"
REDIM a(0 TO 9) AS INTEGER
BLOAD "a.bin", VARPTR(a(0)), Gone&
PRINT "loaded"
END

failed:
PRINT "error"; ERR; ": ";
RESUME NEXT

FUNCTION Moved&
    REDIM PRESERVE a(0 TO 20000) AS INTEGER
    Moved& = 20
END FUNCTION

FUNCTION Gone&
    ERASE a
    Gone& = 20
END FUNCTION
