' A CONST keeps the kind its name's suffix gives, as a variable or a literal of that kind does:
' the bit functions read it at the kind's width, HEX$ shows the kind's bits, and the constant
' holds every value of its kind.
CONST c~%% = 129, d%% = -128, h~% = 65535, g&& = -1
PRINT _ROL(c~%%, 1); _ROR(d%%, 1); _ROL(h~%, 4)
PRINT _BIN$(d%%); " "; HEX$(d%%)
PRINT _BIN$(g&&)
CONST o%& = -2, q~%& = 18446744073709551615~&&, u~&& = 18446744073709551615~&&
PRINT _BIN$(o%&)
PRINT HEX$(q~%&); u~&&; _SHR(u~&&, 60); _ROL(q~%&, 4)
CONST m&& = 9223372036854775807, w~& = 4294967295, i% = -1, l& = -1
PRINT m&&; _ROL(w~&, 1); _BIN$(i%)
PRINT _BIN$(l&)
CONST b` = -1, n~`4 = 9
PRINT _BIN$(b`); _ROL(n~`4, 1); _READBIT(n~`4, 3)
CONST s! = 2.5, f# = -1, y@ = -922337203685477.5807@
PRINT _BIN$(s!); y@
PRINT _BIN$(f#)
