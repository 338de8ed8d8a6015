' A CONST named with a suffix is the constant whether its name is read bare or with any suffix,
' in every place, a procedure that stands before it included: columns % & ! # @ $ %% ~%% && ~&& ##
' `4. OPTION _EXPLICIT refuses any read that would make a variable of its own.
OPTION _EXPLICIT
CONST ca% = -3, cb& = 70000, cc! = 1.5, cd# = 2.25, ce@ = 3.5, cf$ = "f", cg%% = -100, ch~%% = 200, ck&& = -5000000000, cl~&& = 18000000000000000000, co## = .125, cq`4 = -5
CONST n% = 3, w$ = "ab"
DIM i AS INTEGER, t AS STRING

PRINT "main program"
PRINT ca; cb; cc; cd; ce; cf; cg; ch; ck; cl; co; cq
PRINT ca!; cb%; cc#; cd!; ce&; cf%; cg&; ch%; ck!; cl#; co%; cq&

PRINT "bounds and limits"
DIM a(n), b(1 TO n!) AS STRING
PRINT UBOUND(a); LBOUND(b); UBOUND(b)
FOR i = 1 TO n: PRINT i;: NEXT
PRINT
t = w + w$ + w#
PRINT t; LEN(w)

PRINT "SUB"
Show

PRINT "FUNCTION"
PRINT Total#

PRINT "DEF FN"
DEF FNall$ = STR$(ca) + STR$(cb) + STR$(cc) + STR$(cd) + STR$(ce) + cf + STR$(cg) + STR$(ch) + STR$(ck) + STR$(cl) + STR$(co) + STR$(cq)
PRINT FNall$

SUB Show
    PRINT ca; cb; cc; cd; ce; cf; cg; ch; ck; cl; co; cq
    PRINT ca&; cb!; cc%; cd@; ce#; cf!; cg~%%; ch&&; ck#; cl##; co&; cq`4
    PRINT later; later&
END SUB

FUNCTION Total#
    Total# = ca + cb + cc + cd + ce + cg + ch + ck + co + cq + LEN(cf$)
END FUNCTION

CONST later% = 9
