' Procedures whose names differ only by their type suffix are one name: the second definition is a duplicate.
DECLARE FUNCTION f% (x AS INTEGER)
DECLARE FUNCTION f& (x AS LONG)
DECLARE SUB a ()
DECLARE SUB a@ ()
DEF FNa (q) = q + 1
DEF FNa% (q) = q * 2
PRINT f%(2); f&(3)
a
a@
PRINT FNa(1.5); FNa%(5)
FUNCTION f% (x AS INTEGER)
  f% = x * 10
END FUNCTION
FUNCTION f& (x AS LONG)
  f& = x * 100
END FUNCTION
SUB a
  PRINT "a"
END SUB
SUB a@
  PRINT "a@"
END SUB
