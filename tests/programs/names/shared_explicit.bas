' Under OPTION _EXPLICIT, SHARED in either spelling declares the module's variable or array.
OPTION _EXPLICIT
DIM x AS INTEGER, b AS _BYTE, y%%, u~&&, a(3) AS _BYTE
x = 12: b = -5: y%% = 4: u~&& = 18000000000000000000: a(1) = 7
Show
PRINT x; b; y%%; u~&&; a(2)
SUB Show
    SHARED x%, b%%, y AS _BYTE, u AS _UNSIGNED _INTEGER64, a%%()
    PRINT x%; b%%; y; y%%; u; u~&&; a%%(1)
    x% = 13: b%% = b%% + 1: y = y + 1: u = u + 1: a%%(2) = a%%(1) + 1
END SUB
