' Numeric, bit and string-search extension functions.
PRINT _MIN(3, 7); _MAX(3, 7); _MIN(-2.5, 1); _MAX(1, 2.5); _MIN(5&, -9%)
PRINT _CEIL(1.2); _CEIL(-1.8); _CEIL(4)
PRINT _HYPOT(3, 4); _ATAN2(1, 1) * 4; _ACOS(1); _ASIN(0)
PRINT _D2R(180); _R2D(_PI / 2)
PRINT _SHL(1, 4); _SHR(256, 4); _SHR(-8, 1); _SHL(1, 70)
PRINT _SETBIT(0, 3); _RESETBIT(15, 0); _TOGGLEBIT(5, 1); _READBIT(5, 2); _READBIT(5, 1)
DIM b AS _UNSIGNED _BYTE
b = 129
PRINT _ROL(b, 1); _ROR(b, 1)
a% = &H4001
PRINT _ROL(a%, 1); _ROR(a%, 1)
PRINT _BIN$(5&); " "; _BIN$(-1%); " "; _BIN$(b); " "; _BIN$(0)
PRINT _STRCMP("abc", "abd"); _STRCMP("b", "a"); _STRICMP("ABC", "abc"); _STRCMP("ab", "abc")
PRINT _INSTRREV("a,b,c", ","); _INSTRREV(3, "a,b,c", ","); _INSTRREV("abc", "x"); _INSTRREV(1, "abc", "bc")
PRINT _KEEPBACKGROUND; _ONLYBACKGROUND; _FILLBACKGROUND
x = _ACOS(2)
