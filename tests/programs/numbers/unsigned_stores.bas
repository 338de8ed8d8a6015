' A value of an unsigned kind is a number wherever it is stored: into a signed kind of the same
' width it is Overflow when it does not fit, and the place keeps what it had, through every kind
' of store. Stores into the narrow extension kinds still wrap.
TYPE Pair
  i AS INTEGER
  l AS LONG
END TYPE
DIM r AS Pair, e%(2), f&(2)
ON ERROR GOTO h
u~% = 65535: v~& = 4294967295: w~&& = 18446744073709551615
i% = 1: i% = u~%: PRINT "let"; i%
l& = 2: l& = v~&: PRINT "let"; l&
q&& = 3: q&& = w~&&: PRINT "let"; q&&
c@ = 4: c@ = w~&&: PRINT "let"; c@
r.i = 5: r.i = u~%: PRINT "field"; r.i
r.l = 6: r.l = v~&: PRINT "field"; r.l
e%(1) = 7: e%(1) = u~%: PRINT "element"; e%(1)
f&(1) = 8: f&(1) = v~&: PRINT "element"; f&(1)
i% = 9: i% = &HFFFF~%: PRINT "literal"; i%
l& = 10: l& = v~& AND &HFFFFFFFF~&: PRINT "AND"; l&
i% = 11: i% = u~% + 0: PRINT "sum"; i%
TakeInt u~%
TakeLong v~&
TakeIntByVal u~%
PRINT "result"; IntOf%(u~%)
PRINT "result"; LongOf&(v~&)
FOR i% = u~% TO 1: NEXT: PRINT "for"; i%
READ i%: PRINT "read"; i%
u~% = 32767: v~& = 2147483647
i% = u~%: l& = v~&: PRINT "fits"; i%; l&
b%% = 200: ub~%% = 300: u~% = -1: v~& = -1: PRINT "wraps"; b%%; ub~%%; u~%; v~&
END
h: PRINT "Overflow"; ERR: RESUME NEXT
DATA 65535

SUB TakeInt (x AS INTEGER)
  PRINT "byref"; x
END SUB

SUB TakeLong (x AS LONG)
  PRINT "byref"; x
END SUB

SUB TakeIntByVal (BYVAL x AS INTEGER)
  PRINT "byval"; x
END SUB

FUNCTION IntOf% (x AS _UNSIGNED INTEGER)
  IntOf% = 12
  IntOf% = x
END FUNCTION

FUNCTION LongOf& (x AS _UNSIGNED LONG)
  LongOf& = 13
  LongOf& = x
END FUNCTION
