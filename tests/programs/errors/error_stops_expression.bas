' Once an operand raises an error, nothing more of its statement runs: no later FUNCTION or
' DEF FN, none entered with an argument that failed, no built-in that reads input, no store; the
' handler runs at once, also before the next statement of a block inside a SUB.
DECLARE SUB Blocked ()
DECLARE FUNCTION Bad% ()
DECLARE FUNCTION Cleanup% ()
DECLARE FUNCTION Shown% (n%)
DEF FNshown (n) = Shown%(n)
ON ERROR GOTO Handler
OPEN "keep.txt" FOR OUTPUT AS #1: PRINT #1, "precious": CLOSE #1
r% = 7
r% = Bad% + Cleanup%
PRINT "r% ="; r%
OPEN "keep.txt" FOR INPUT AS #1: LINE INPUT #1, kept$: CLOSE #1
PRINT "kept: "; kept$
i% = 32767
y% = 5
y% = Shown%(i% + 1) + 1
PRINT "y% ="; y%
zero = 0
y% = FNshown(1 / zero) + Shown%(2)
PRINT "y% ="; y%
y% = LEN(STRING$(-1, "x")) + FNshown(3)
PRINT "y% ="; y%
x$ = STRING$(-1, "-") + INPUT$(1)
LINE INPUT rest$
PRINT "input kept: "; rest$
CALL Blocked
PRINT "done"
END

Handler:
PRINT "handler: error"; ERR
RESUME NEXT

FUNCTION Bad%
ERROR 5
Bad% = 1
END FUNCTION

FUNCTION Cleanup%
PRINT "Cleanup runs"
KILL "keep.txt"
Cleanup% = 2
END FUNCTION

FUNCTION Shown% (n%)
PRINT "Shown% entered with"; n%
Shown% = n%
END FUNCTION

SUB Blocked
FOR k = 1 TO 2
    ERROR 7
    PRINT "after the error in the block"
NEXT
END SUB
