' A constant whose exact value leaves 64 bits is refused, as one beyond its suffix's kind is.
CONST A = 9223372036854775807&& + 1
CONST B = -(-9223372036854775807&& - 1)
CONST C = 18446744073709551615~&& * 2
CONST D = 1D+308 * 10
CONST E% = 40000
CONST G~%& = -1
CONST H` = 1
CONST I~`4 = 16
CONST F = 9223372036854775807&& - 1
PRINT F
