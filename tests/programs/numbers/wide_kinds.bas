' The 64-bit extension kinds keep all 64 bits, whatever suffix names them.
R%& = 5000000000: PRINT R%&
U~%& = 5000000000: PRINT U~%&
K`64 = 5000000000: PRINT K`64
DIM o AS _OFFSET: o = 5000000000: PRINT o
R%& = R%& * 3: PRINT R%&; R%& \ 7
L& = 2147483647: PRINT L&
