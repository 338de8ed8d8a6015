' Colours keep their bit pattern in an INTEGER or LONG place that has as many bits; hexadecimal
' literals are INTEGER or LONG patterns already. A value of an unsigned kind is a number there:
' beyond the place's range it is Overflow, as a wider pattern and classic numbers out of range
' are, also when they come from INTEGER arithmetic.
TYPE Px
  c AS LONG
  u AS _UNSIGNED LONG
END TYPE
CONST RED = _RGB32(255, 0, 0)
DIM p AS Px, k(1) AS _UNSIGNED LONG
ON ERROR GOTO Trap
c& = _RGB32(255, 0, 0): PRINT c&; HEX$(c&)
c& = _RGBA32(1, 2, 3, 200): PRINT c&
c& = RED: PRINT c&; RED
c& = RED OR 255: PRINT HEX$(c&)
u~& = 4294967295: c& = u~&: i% = 7: i% = u~&: PRINT c&; i%
k(1) = 3000000000: p.c = k(1): PRINT p.c
p.u = 4294967294: c& = p.u: PRINT c&
w~% = 65535: i% = w~%: PRINT i%
c& = Shade~&(7): PRINT c&
q~&& = 4294967295: c& = q~&&: PRINT c&
q~&& = 18446744073709551615: c& = 1: c& = q~&&: PRINT c&
c& = &HFFFF0000: i% = &HFFFF: PRINT c&; i%; &H7FFFFFFF; &HFFFFFFFF
c& = 1: c& = 40000 * 60000: PRINT "after product:"; c&
a% = 300: c& = 1: c& = a% * a% * a% * 100: PRINT "after INTEGER product:"; c&
c& = 1: c& = 2147483647 + LEN("x"): PRINT "after sum:"; c&
x&& = 4294967295: c& = 1: c& = x&&: PRINT "after _INTEGER64:"; c&
END

Trap:
PRINT "Overflow:"; ERR
RESUME NEXT

FUNCTION Shade~& (v)
  Shade~& = _RGB32(v, v, v)
END FUNCTION
