' STATIC dynamic arrays keep their storage between calls, whether made by REDIM or by DIM.
DECLARE SUB Count ()
DECLARE SUB CountDim ()
DECLARE SUB Keep ()
CALL Count: CALL Count
CALL CountDim: CALL CountDim
CALL Keep: CALL Keep
SUB Count
  STATIC a() AS INTEGER, n AS INTEGER
  n = n + 1
  IF n = 1 THEN REDIM a(3) AS INTEGER
  a(1) = a(1) + 1
  PRINT a(1); UBOUND(a); n
END SUB
SUB CountDim
  STATIC a() AS INTEGER, n AS INTEGER
  n = n + 1
  IF n = 1 THEN DIM a(3) AS INTEGER
  a(1) = a(1) + 1
  PRINT a(1); UBOUND(a); n
END SUB
SUB Keep
  STATIC arr(10)
  arr(10) = arr(10) + 1
  PRINT arr(10)
END SUB
