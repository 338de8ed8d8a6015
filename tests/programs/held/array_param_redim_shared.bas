' An array parameter is its array: a REDIM of the array by its own name during the call
' resizes the parameter too, and an element beyond the new bounds is out of range.
DECLARE SUB p (b() AS STRING)
REDIM SHARED a$(500)
p a$()
SUB p (b() AS STRING)
  REDIM a$(1)
  PRINT UBOUND(b)
  FOR i = 0 TO 500: b(i) = "abc": NEXT
END SUB
