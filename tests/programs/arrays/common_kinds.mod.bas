COMMON SHARED g AS _INTEGER64, b AS _BYTE, ub AS _UNSIGNED _BYTE, ui AS _UNSIGNED INTEGER
COMMON SHARED ul AS _UNSIGNED LONG, u64 AS _UNSIGNED _INTEGER64, o AS _OFFSET, uo AS _UNSIGNED _OFFSET
COMMON SHARED bt AS _BIT * 4, ubt AS _UNSIGNED _BIT * 3, f AS _FLOAT, px() AS _UNSIGNED LONG
SUB Change
    g = g - 1: b = b - 1: ub = ub + 2: ui = ui + 2: ul = ul + 2
    u64 = u64 - 5: o = o * 2: uo = uo + 8: bt = bt - 2: ubt = ubt + 5: f = f / 4
    px(1) = px(1) + 1: px(2) = -1
END SUB
