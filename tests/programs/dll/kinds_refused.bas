' kinds_lib.bi gives each array parameter its element kind, so an array of another kind or width
' is refused where it is passed, not read and written as the DLL's kind.
'$INCLUDE: 'kinds_lib.bi'
DIM i(1) AS INTEGER, l(1) AS LONG, s(1) AS SINGLE, d(1) AS DOUBLE, c(1) AS CURRENCY, t(1) AS STRING
DIM w(1) AS STRING * 1, b(1) AS _BYTE, ub(1) AS LONG, ui(1) AS _UNSIGNED INTEGER
DIM ul(1) AS _UNSIGNED LONG, q(1) AS _INTEGER64, uq(1) AS _UNSIGNED _INTEGER64, f(1) AS _FLOAT
DIM bt(1) AS _BIT, ubt(1) AS _UNSIGNED _BIT * 20, wb(1) AS _BIT * 40
Arrays i(), l(), s(), d(), c(), t(), w(), b(), ub(), ui(), ul(), q(), uq(), f(), bt(), ubt(), wb()
