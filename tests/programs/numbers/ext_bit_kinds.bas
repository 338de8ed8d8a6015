' The bit extension functions read a value at the width of its kind, whatever form it is
' written in: a variable, an expression, a record's field, an element.
TYPE Rec
    b AS _UNSIGNED _BYTE
    big AS _INTEGER64
END TYPE
DIM r AS Rec, ra(2) AS Rec
DIM w AS _UNSIGNED INTEGER
x&& = 1099511627776
PRINT _BIN$(x&& * 2); " "; HEX$(x&& * 2)
PRINT _BIN$(-4294967296&&)
PRINT _ROL(x&& + 0, 1); _ROR(x&& + 0, 1); _ROL(x&&, 1); _ROR(x&& * 1, 40)
a% = -1: n& = -1
PRINT _BIN$(a% + 0); " "; _BIN$(n& * 1)
PRINT _BIN$(a% * 65536)
r.b = 128: ra(1).b = 129: w = 65535
PRINT _ROL(r.b, 1); _ROR(r.b, 1); _ROL(ra(1).b, 1); _ROL(w, 4); _ROL(r.b + 0, 1)
r.big = 1099511627776: ra(1).big = 1099511627776
PRINT _BIN$(r.big)
PRINT _BIN$(ra(1).big)
PRINT _BIN$(-ra(1).big)
' _UNSIGNED _INTEGER64: compared and shifted as the unsigned numbers they are.
PRINT _MAX(18446744073709551615~&&, 1); _MIN(9223372036854775808~&&, 5~&&)
PRINT _MIN(18446744073709551615~&&, -1); _MAX(-1, 18446744073709551615~&&)
u~&& = 18446744073709551615
PRINT _SHR(u~&&, 1); _SHL(u~&&, 63); _SETBIT(0~&&, 63)
PRINT _ROL(u~&& - 1, 1)
v~& = _SHR(u~&&, 60): PRINT v~&; _SHR(-16&&, 2)
