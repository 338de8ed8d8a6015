' A DLL whose procedures take every kind, alone and as arrays. Its .bi (use_kinds.bas), .h
' (kinds_lib_caller.c) and _qb64.bi declare each with the kind it has here, so callers that
' pass their own variables of those kinds see what it stores, however wide.
SUB Scalars (i AS INTEGER, l AS LONG, s AS SINGLE, d AS DOUBLE, c AS CURRENCY, t AS STRING, w AS STRING * 5, b AS _BYTE, ub AS _UNSIGNED _BYTE, ui AS _UNSIGNED INTEGER, ul AS _UNSIGNED LONG, q AS _INTEGER64, uq AS _UNSIGNED _INTEGER64, f AS _FLOAT, bt AS _BIT, ubt AS _UNSIGNED _BIT * 20, wb AS _BIT * 40)
    PRINT "got"; i; l; s; d; c; "["; t; "]["; w; "]"; b; ub; ui; ul; q; uq; f; bt; ubt; wb
    i = -32768: l = -2147483648: s = 1.5: d = 1D+300: c = -92233720368547.75@
    t = "back": w = "12345678": b = -128: ub = 255: ui = 65535: ul = 4000000000
    q = -9223372036854775807: uq = 18446744073709551615: f = 2.5D-300
    bt = -1: ubt = 1048575: wb = -549755813888
END SUB

SUB Arrays (i() AS INTEGER, l() AS LONG, s() AS SINGLE, d() AS DOUBLE, c() AS CURRENCY, t() AS STRING, w() AS STRING * 5, b() AS _BYTE, ub() AS _UNSIGNED _BYTE, ui() AS _UNSIGNED INTEGER, ul() AS _UNSIGNED LONG, q() AS _INTEGER64, uq() AS _UNSIGNED _INTEGER64, f() AS _FLOAT, bt() AS _BIT, ubt() AS _UNSIGNED _BIT * 20, wb() AS _BIT * 40)
    PRINT "got"; i(1); l(1); s(1); d(1); c(1); "["; t(1); "]["; w(1); "]"; b(1); ub(1); ui(1); ul(1); q(1); uq(1); f(1); bt(1); ubt(1); wb(1)
    i(1) = -32768: l(1) = -2147483648: s(1) = 1.5: d(1) = 1D+300: c(1) = -92233720368547.75@
    t(1) = "back": w(1) = "12345678": b(1) = -128: ub(1) = 255: ui(1) = 65535: ul(1) = 4000000000
    q(1) = -9223372036854775807: uq(1) = 18446744073709551615: f(1) = 2.5D-300
    bt(1) = -1: ubt(1) = 1048575: wb(1) = -549755813888
END SUB

FUNCTION Ubyte~%% (x AS _UNSIGNED _BYTE)
    Ubyte~%% = x - 1
END FUNCTION

FUNCTION Wide (x AS _BIT * 40) AS _BIT * 40
    Wide = x * 2
END FUNCTION

FUNCTION Quarter (x AS _FLOAT) AS _FLOAT
    Quarter = x / 4
END FUNCTION
