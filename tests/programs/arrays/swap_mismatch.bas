' SWAP needs two operands of one type.
a% = 1: b$ = "x"
SWAP a%, b$
c! = 1: d# = 2
SWAP c!, d#
e& = 1: f&& = 2
SWAP e&, f&&
DIM g(2) AS _UNSIGNED _INTEGER64: h&& = 1
SWAP g(1), h&&
