' A constant whose exact value leaves 64 bits is refused, as one beyond its suffix's kind is; a
' narrow extension kind wraps as a store does, but not a value no store takes.
CONST A = 9223372036854775807&& + 1
CONST B = -(-9223372036854775807&& - 1)
CONST C = 18446744073709551615~&& * 2
CONST D = 1D+308 * 10
CONST E% = 40000
CONST G~%& = -1
CONST H` = 1D+20
CONST I~%% = -1D+19
CONST J = CINT(32767.5)
CONST K = CLNG(-2147483648.6#)
CONST L = CINT(-32768.5) + CLNG(2147483647.4#)
CONST F = 9223372036854775807&& - 1
PRINT L
PRINT F
