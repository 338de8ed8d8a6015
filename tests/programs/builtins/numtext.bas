' Numbers as text and text as numbers: STR$ of each kind, VAL, HEX$ and OCT$.
a% = -7: l&& = 2147483648&&: s! = 3.14159: d# = 1D+16: c@ = 12.3456
PRINT "["; STR$(5); "]["; STR$(-5); "]["; STR$(a%); "]["; STR$(l&&); "]["; STR$(s!); "]"
PRINT "["; STR$(d#); "]["; STR$(c@); "]["; STR$(1# / 3); "]["; STR$(1E+07!); "]["; STR$(-.25); "]"
PRINT "["; STR$(0); "]["; STR$(2.5@); "]["; STR$(1 / 4); "]"
PRINT VAL("&H1F"); VAL(" 12 34"); VAL("1E3"); VAL("-.5x"); VAL(""); VAL("abc"); VAL("&HFFFF")
PRINT VAL("&O17"); VAL("&17"); VAL("1D2"); VAL("  -3.75  "); VAL("+8"); VAL("12abc")
PRINT HEX$(255); " "; HEX$(-1); " "; HEX$(-32768); " "; HEX$(-32769); " "; HEX$(65535); " "; HEX$(0)
PRINT OCT$(8); " "; OCT$(-1); " "; OCT$(-32769); " "; HEX$(2.5); " "; HEX$(3.5); " "; HEX$(4294967296&)
PRINT VAL(STR$(l&&)) = l&&; VAL("&H" + HEX$(4095))
