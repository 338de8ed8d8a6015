' COMMON's AS reads every type DIM's AS reads, the extension kinds of one word and of two too:
' each variable holds its kind's values (the narrow kinds wrap when stored) in the main program,
' in a separately compiled module and in a SUB that reaches it through a BYREF parameter as well.
COMMON SHARED g AS _INTEGER64, b AS _BYTE, ub AS _UNSIGNED _BYTE, ui AS _UNSIGNED INTEGER
COMMON SHARED ul AS _UNSIGNED LONG, u64 AS _UNSIGNED _INTEGER64, o AS _OFFSET, uo AS _UNSIGNED _OFFSET
COMMON SHARED bt AS _BIT * 4, ubt AS _UNSIGNED _BIT * 3, f AS _FLOAT, px() AS _UNSIGNED LONG
DECLARE SUB Change ()
DECLARE SUB Through (v AS _UNSIGNED LONG)
DECLARE SUB Wrap (v AS _BYTE)
DIM px(2) AS _UNSIGNED LONG
g = 9223372036854775807: b = 300: ub = -1: ui = -1: ul = -1
u64 = 18446744073709551615~&&: o = -5: uo = 7: bt = 9: ubt = 9: f = 1.5: px(1) = &HFF00FF00
PRINT g; b; ub; ui; ul; u64; o; uo; bt; ubt; f; px(1)
Change
PRINT g; b; ub; ui; ul; u64; o; uo; bt; ubt; f; px(1); HEX$(px(2))
ul = 1
Through ul
PRINT ul
Wrap b
PRINT b

SUB Through (v AS _UNSIGNED LONG)
    ul = 0: v = v - 1: PRINT ul
END SUB

SUB Wrap (v AS _BYTE)
    b = 127: v = v + 1: PRINT b
END SUB
