' Branch kernel: a SELECT CASE and an IF with ELSEIF tests in a LONG loop, each test on a line
' of its own; none of them can raise an error.
DEFLNG A-Z
total = 0
FOR i = 1 TO 20000000
  SELECT CASE i MOD 5
  CASE 0
    total = total + 1
  CASE 1
    total = total + 3
  CASE 2, 3
    total = total - 1
  CASE ELSE
    total = total + 2
  END SELECT
  k = i AND 7
  IF k = 0 THEN
    total = total + 5
  ELSEIF k = 1 THEN
    total = total - 2
  ELSEIF k < 5 THEN
    total = total + 1
  ELSE
    total = total - 1
  END IF
NEXT i
PRINT total
