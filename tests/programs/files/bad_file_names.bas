' A file name with a zero byte, a control character or a character no Windows name can hold is
' Bad file name, never the name cut short at the zero byte, for every statement that takes one.
DIM A(1 TO 4) AS DOUBLE
ON ERROR GOTO refused
FOR k = 1 TO 3
    SELECT CASE k
        CASE 1: n$ = "x.txt" + CHR$(0) + "evil"
        CASE 2: n$ = "x" + CHR$(9) + ".txt"
        CASE 3: n$ = "x|y.txt"
    END SELECT
    PRINT "OPEN";: OPEN n$ FOR OUTPUT AS #1: CLOSE #1
    PRINT "KILL";: KILL n$
    PRINT "NAME from";: NAME n$ AS "y.txt"
    PRINT "NAME to";: NAME "bad_file_names.bas" AS n$
    PRINT "MKDIR";: MKDIR n$
    PRINT "RMDIR";: RMDIR n$
    PRINT "CHDIR";: CHDIR n$
    PRINT "FILES";: FILES n$
    PRINT "BSAVE";: BSAVE n$, VARPTR(A(1)), 32
    PRINT "BLOAD";: BLOAD n$, VARPTR(A(1))
    PRINT "_LOADIMAGE";: i& = _LOADIMAGE(n$)
    PRINT "_LOADFONT";: f& = _LOADFONT(n$, 16)
    PRINT "_SNDOPEN";: s& = _SNDOPEN(n$)
NEXT
PRINT "x.txt there:"; _FILEEXISTS("x.txt"); " source kept:"; _FILEEXISTS("bad_file_names.bas")
END
refused:
PRINT ERR
RESUME NEXT
