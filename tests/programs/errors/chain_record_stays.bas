' A CHAIN that fails leaves everything as it was: the files stay open, and its COMMON values
' go to no later program (RUN "file" hands nothing on) and lie in no file of the Temp folder.
'$INCLUDE: 'include/temp_scan.bi'
COMMON n, s$
ON ERROR GOTO failed
n = 99: s$ = "cmn" + HEX$(INT(TIMER * 1000))
OPEN "mark.txt" FOR OUTPUT AS #1: PRINT #1, s$: CLOSE #1
OPEN "log.txt" FOR OUTPUT AS #1
PRINT #1, "before"
OPEN "noprogram.exe" FOR OUTPUT AS #2: PRINT #2, "not a program": CLOSE #2
CHAIN "noprogram"
PRINT #1, "after a CHAIN to no program"
CHAIN "missing"
PRINT #1, "after a CHAIN to a missing program"
CLOSE #1
OPEN "log.txt" FOR INPUT AS #1
DO UNTIL EOF(1)
    LINE INPUT #1, l$: PRINT l$
LOOP
CLOSE #1
RUN "lc"
END
failed:
PRINT "error"; ERR
RESUME NEXT
