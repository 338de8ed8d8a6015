' ^ with a DOUBLE gives the nearest double to the exact power, so PRINT's 16 digits are all
' right: compound interest over many periods, a whole exponent of any size, a fractional one.
' EXP(n * LOG(x)) agrees. A SINGLE power is the DOUBLE one rounded to SINGLE.
PRINT 1.0001# ^ 10000; EXP(10000 * LOG(1.0001#))
PRINT 1.00001# ^ 100000
PRINT 1.05# ^ 30
PRINT .001# ^ 1.5#
rate# = .05# / 12: months = 360
PRINT "Mortgage factor:"; (1 + rate#) ^ months
PRINT "Continuous:"; (1 + 1 / 1D+06) ^ 1000000#
x# = 1.0000001#
PRINT x# ^ 1073741824; x# ^ -123456789
PRINT 2# ^ .1#; 10# ^ -.3#; 7# ^ (1# / 3)
PRINT 82# ^ 10; 12# ^ 34; (-3#) ^ 33; -1.05# ^ 31
PRINT .5# ^ 1074.5#; 2# ^ 1023.999#
PRINT 1.05! ^ 30; 2 ^ .5; 1.1! ^ 2
' The last bit too, where the exact power lies near the middle between two doubles: each
' power's bit pattern, high half first.
FOR i = 1 TO 6
  READ x#, y#
  p$ = MKD$(x# ^ y#)
  PRINT RIGHT$("0000000" + HEX$(CVL(MID$(p$, 5, 4))), 8); RIGHT$("0000000" + HEX$(CVL(LEFT$(p$, 4))), 8)
NEXT
DATA 0.9167828870084057, -463.156373921389
DATA 1.1482727844958531, 22.568439004276144
DATA 1.8711311569768616, 29.47396655076834
DATA 1.628195430677475, -47.44415748279735
DATA 1.0000973002711298, 560065
DATA 589.9557581124621, 6
