' Calls the BASIC DLL through the declarations the compiler wrote for it.
'$INCLUDE: 'mathlib.bi'
a# = 1.5: b# = 2.25
PRINT "AddUp"; AddUp#(a#, b#)
n% = 21
PRINT "Twice"; Twice%(n%)
big& = 1000: f! = 2.5
PRINT "Scale"; Scale&(big&, f!)
PRINT "Offset"; Offset%(5)
k% = 41: x# = 5
Bump k%, x#
PRINT "Bump"; k%; x#
s$ = "Hello"
Shorten s$
PRINT "Shorten [" + s$ + "]"
t$ = "abc"
Shout t$
PRINT "Shout [" + t$ + "]"
PRINT "Greet [" + Greet$("BASIC") + "]"
size& = 13: unit& = 8
Align size&, unit&
PRINT "Align"; size&
Say "hi from BASIC"
DIM d(1 TO 4) AS DOUBLE
d(1) = 1.5: d(2) = 2: d(3) = -.25: d(4) = 4.25
PRINT "Total"; Total#(d())
DIM w(2) AS LONG
w(0) = 1: w(1) = -2: w(2) = 30
Stretch w(), 3
PRINT "Stretch"; w(0); w(1); w(2)
REDIM sq(0) AS LONG
Squares sq(), 4
PRINT "Squares"; LBOUND(sq); UBOUND(sq); sq(1); sq(4)
