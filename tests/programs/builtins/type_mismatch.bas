' A number where a string belongs, or a string where a number belongs, is reported at the argument.
x = 1
PRINT UCASE$(5)
PRINT LEFT$(x, 1)
PRINT CVI(5)
PRINT SQR("four")
PRINT MID$("abc", "1")
PRINT STR$("5")
PRINT INSTR(1, 2, "a")
