' A program's own SUB replaces only the extension statements that yield to one; the others
' stay built in whatever the program defines (here their errors show that they ran: _CLEARCOLOR
' on the text screen, BSORTFILE of a missing file, ABSOLUTE).
ON ERROR GOTO Refused
_SOURCE 0
_CLEARCOLOR _NONE
BSORTFILE "missing.txt"
CALL ABSOLUTE(0)
_ECHO "echo"
_MOUSEMOVE 1, 2
PRINT "done"
END
Refused:
PRINT "error"; ERR
RESUME NEXT

SUB _SOURCE (n)
    PRINT "own _SOURCE"
END SUB

SUB _CLEARCOLOR (n)
    PRINT "own _CLEARCOLOR"
END SUB

SUB BSORTFILE (f$)
    PRINT "own BSORTFILE"
END SUB

SUB ABSOLUTE (a)
    PRINT "own ABSOLUTE"
END SUB

SUB _ECHO (t$)
    PRINT "own _ECHO "; t$
END SUB

SUB _MOUSEMOVE (x, y)
    PRINT "own _MOUSEMOVE"; x; y
END SUB
