' With an error trapped, a conversion that fails gives its statement nothing to work with: the
' statement stops before any built-in runs with the value refused, so SPACE$ makes no string of
' two billion blanks, and the variables keep what they held. At module level, in a SUB whose
' errors the main program's handler takes, in a FUNCTION with a handler of its own, and under
' ON ERROR RESUME NEXT.
ON ERROR GOTO Handler
r$ = "old"
r$ = SPACE$(CINT(2E9))
PRINT "SPACE$(CINT(2E9)): "; r$
big = 3E9
r$ = STRING$(CLNG(big), 65)
PRINT "STRING$(CLNG(big), 65): "; r$
n& = 2000000000
r$ = LEFT$(SPACE$(n& + n&), 3)
PRINT "SPACE$(n& + n&): "; r$
r$ = HEX$(1D+300 * big)
PRINT "HEX$(1D+300 * big): "; r$
Blanks 2E9
PRINT "Blanks:"; LEN(r$)
PRINT "Count:"; Count&(2E9)
ON ERROR RESUME NEXT
r$ = SPACE$(CINT(-2E9))
PRINT "RESUME NEXT: "; r$; ERR
END

Handler:
PRINT "error"; ERR; "in line"; ERL
RESUME NEXT

SUB Blanks (n)
    SHARED r$
    r$ = SPACE$(CINT(n))
    PRINT "not here"
END SUB

FUNCTION Count& (n)
    ON ERROR GOTO Own
    Count& = 1
    Count& = LEN(STRING$(CINT(n), 0))
    EXIT FUNCTION
Own:
    PRINT "own handler:"; ERR
    RESUME NEXT
END FUNCTION
