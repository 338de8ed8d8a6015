' The main module of a program of three: COMMON SHARED data, DATA in every module, GOSUB in each.
COMMON SHARED total AS INTEGER, label$
DECLARE SUB AddOwnData ()
DECLARE SUB Report (times AS INTEGER)
label$ = "total"
READ first%
total = first%
AddOwnData
READ second%
total = total + second%
GOSUB ShowTotal
Report 2
END

ShowTotal:
PRINT "main: "; label$; total
RETURN

DATA 1, 2
