' Inside a SUB or FUNCTION, a REDIM of an array that the main program shares keeps the number of
' dimensions the main program gives it: another number is refused where the REDIM stands.
DECLARE SUB Shrink ()
DECLARE FUNCTION Deepen% ()
REDIM SHARED m(5, 5) AS LONG
DIM k(5000) AS LONG
Shrink
m(5, 5) = -77
PRINT k(4004)
SUB Shrink
  REDIM m(1000) AS LONG
END SUB
FUNCTION Deepen%
  REDIM m(2, 2, 2) AS LONG
  Deepen% = 1
END FUNCTION
