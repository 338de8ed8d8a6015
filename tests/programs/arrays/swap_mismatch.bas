' SWAP needs two operands of one type.
a% = 1: b$ = "x"
SWAP a%, b$
c! = 1: d# = 2
SWAP c!, d#
