' DRAW's X runs the commands of a string variable and "=" takes the value of a numeric
' variable, each named by VARPTR$; text VARPTR$ did not make is refused
ON ERROR GOTO refused
SCREEN 13
box$ = "C14 R20 D20 L20 U20"
DRAW "BM10,10 X" + VARPTR$(box$)
side% = 30: short& = 5
DRAW "BM60,10 C12 R=" + VARPTR$(side%) + "; D=" + VARPTR$(side%) + "; L=" + VARPTR$(short&)
turn# = 2: reach! = 12
DRAW "BM150,40 C13 A=" + VARPTR$(turn#) + " R=" + VARPTR$(reach!) + " A0"
inner$ = "R5 D5"
outer$ = "X" + VARPTR$(inner$) + " L5 U5"
DRAW "BM200,10 C9 X" + VARPTR$(outer$)
inner$ = "R15 D15"
DRAW "BM230,10 C9 X" + VARPTR$(outer$)
mx% = 300: my% = 100
DRAW "BM250,60 C15 M=" + VARPTR$(mx%) + ",=" + VARPTR$(my%) + " BM250,100 M-=" + VARPTR$(short&) + ",+=" + VARPTR$(short&)
LOCATE 20, 1
self$ = "R1 X" + VARPTR$(self$)
DRAW "BM10,120 C11 X" + VARPTR$(self$)
DRAW "X" + STRING$(9, 3)
DRAW "X" + VARPTR$(side%)
DRAW "U=" + VARPTR$(box$)
DRAW "U=" + LEFT$(VARPTR$(side%), 5)
PRINT "done"
END

refused:
PRINT "error"; ERR
RESUME NEXT
