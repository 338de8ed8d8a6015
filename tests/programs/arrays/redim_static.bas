' REDIM cannot resize an array with constant bounds in element slots.
DIM A(10)
REDIM A(20)
