DIM p AS Pt
p.x = &HFFFF: PRINT "café"; 1.5E3#, 10&&
10 start: DATA 1, "a,b", xyz
REM $DYNAMIC
x = a _
  + b
