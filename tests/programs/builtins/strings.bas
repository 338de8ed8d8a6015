' String functions with ordinary and boundary arguments, one row per line.
s$ = "Hello, World"
PRINT "[" + LEFT$(s$, 5) + "]["; LEFT$(s$, 0); "]["; LEFT$(s$, 99); "]"
PRINT "[" + RIGHT$(s$, 5) + "]["; RIGHT$(s$, 0); "]["; RIGHT$(s$, 99); "]"
PRINT "[" + MID$(s$, 8) + "]["; MID$(s$, 8, 3); "]["; MID$(s$, 12, 5); "]["; MID$(s$, 13); "]["; MID$(s$, 99, 2); "]"
PRINT INSTR(s$, "o"); INSTR(6, s$, "o"); INSTR(10, s$, "o"); INSTR(s$, "xyz"); INSTR(3, s$, ""); INSTR("", "")
PRINT UCASE$("mixed Case 9"); " "; LCASE$("MIXED Case 9"); " "; ucase$("x"); left$("abc", 1)
PRINT "["; LTRIM$("  pad  "); "]["; RTRIM$("  pad  "); "]["; _TRIM$("  pad  "); "]["; LTRIM$(""); "]"
PRINT "["; SPACE$(3); "]["; SPACE$(0); "]["; STRING$(4, 42); "]["; STRING$(3, "xyz"); "]["; STRING$(0, "q"); "]"
PRINT ASC("A"); ASC("abc", 2); ASC(CHR$(255)); ASC(CHR$(0) + "x"); CHR$(72); CHR$(105)
PRINT LEN(s$); LEN(""); LEN(s$ + s$); LEN(CHR$(0))
PRINT "a"; SPC(3); "b"; TAB(10); "c"
x% = 1: y& = 2: z! = 3: w# = 4: v@ = 5
PRINT LEN(x%); LEN(y&); LEN(z!); LEN(w#); LEN(v@)
' A string built piece by piece keeps every piece.
FOR i = 1 TO 2000: b$ = b$ + CHR$(65 + i MOD 26) + "-": NEXT
PRINT LEN(b$); MID$(b$, 1, 6); MID$(b$, 3999, 2); INSTR(b$, "Z-A")
c$ = "ab": c$ = c$ + c$ + "!": PRINT c$
