' A name declared AS a type, written with the suffix of another type, is no name of that variable:
' OPTION _EXPLICIT refuses each such spelling where it stands.
OPTION _EXPLICIT
DIM c AS INTEGER, d AS DOUBLE, n AS _INTEGER64, o AS _OFFSET, b AS _BIT * 3, u AS _UNSIGNED _BYTE
c& = 1: d## = 2: n%& = 4: o&& = 5: b`4 = 6: b~`3 = 7: u%% = 8
