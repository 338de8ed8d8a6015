' Without ON ERROR an error ends the program where it is raised: the FUNCTION after the one
' that failed never runs, and the file it would delete stays.
DECLARE FUNCTION Bad% ()
DECLARE FUNCTION Cleanup% ()
OPEN "keep.txt" FOR OUTPUT AS #1: PRINT #1, "precious": CLOSE #1
r% = Bad% + Cleanup%
PRINT "never"

FUNCTION Bad%
ERROR 5
END FUNCTION

FUNCTION Cleanup%
KILL "keep.txt"
END FUNCTION
