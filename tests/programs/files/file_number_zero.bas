' File numbers are 1 to 255: PRINT # and WRITE # to file 0, written or computed, are Bad file
' name or number (52), as #256 is, and print nothing; CLOSE passes 0 over as a number that is
' not open. PRINT and WRITE without a number still go to the screen.
ON ERROR GOTO Refused
f = 0
OPEN "file_number_zero.txt" FOR OUTPUT AS #1
s$ = "PRINT #0": PRINT #0, "x"
s$ = "PRINT #f": PRINT #f, "x"; 1
s$ = "PRINT #0, alone": PRINT #0,
s$ = "PRINT #0, USING": PRINT #0, USING "##.#"; 1.25
s$ = "PRINT #f, USING": PRINT #f, "a"; USING "##.#"; 1.25
s$ = "WRITE #0": WRITE #0, 1, "a"
s$ = "WRITE #f": WRITE #f, 1, "a"
s$ = "WRITE #0, alone": WRITE #0,
s$ = "PRINT #256": PRINT #256, "x"
CLOSE #0
CLOSE #f, #0
PRINT #1, "file 1 stays open"
CLOSE #1
OPEN "file_number_zero.txt" FOR INPUT AS #1
LINE INPUT #1, t$
CLOSE
KILL "file_number_zero.txt"
PRINT t$
PRINT "screen"; 1
WRITE "screen", 2
END

Refused:
PRINT s$; ":"; ERR
RESUME NEXT
