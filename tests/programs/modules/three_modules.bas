' The main module of a program of three: COMMON SHARED data, DATA in every module, GOSUB in each,
' and an error raised in a module caught by the main module's handler.
COMMON SHARED total AS INTEGER, label$
DECLARE SUB AddOwnData ()
DECLARE SUB Report (times AS INTEGER)
DECLARE SUB Divide (d AS INTEGER)
ON ERROR GOTO Trouble
label$ = "total"
READ first%
total = first%
AddOwnData
READ second%
total = total + second%
GOSUB ShowTotal
Report 2
Divide 0
PRINT "main: after the module's error"
END

Trouble:
PRINT "main: caught error"; ERR
RESUME NEXT

ShowTotal:
PRINT "main: "; label$; total
RETURN

DATA 1, 2
