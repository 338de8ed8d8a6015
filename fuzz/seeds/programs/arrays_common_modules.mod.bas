' A module sharing a blank COMMON block with the main program, position by position.
COMMON SHARED count, total#, values(), cash AS CURRENCY
DIM values(1 TO 3)
