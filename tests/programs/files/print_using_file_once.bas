' PRINT # with items before USING evaluates its file number once: the whole line goes to the
' one file, and a FUNCTION there runs once.
DECLARE FUNCTION Pick% ()
OPEN "a.txt" FOR OUTPUT AS #1
OPEN "b.txt" FOR OUTPUT AS #2
PRINT #Pick%, "pre"; USING "##"; 42
CLOSE
PRINT "Pick% ran"; calls%; "time(s)"

FUNCTION Pick%
SHARED calls%
calls% = calls% + 1
Pick% = calls%
END FUNCTION
