' Inside a SUB or FUNCTION, a REDIM of an array that the main program shares keeps the number of
' dimensions the main program gives it: another number is refused where the REDIM stands, for an
' array of strings too, and for one the procedure shares by a SHARED statement.
DECLARE SUB Shrink ()
DECLARE FUNCTION Deepen% ()
DECLARE SUB Texts ()
REDIM SHARED m(5, 5) AS LONG
REDIM SHARED t$(5, 5)
REDIM u(5, 5) AS LONG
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
SUB Texts
  SHARED u() AS LONG
  REDIM t$(1000)
  REDIM u(1000) AS LONG
END SUB
