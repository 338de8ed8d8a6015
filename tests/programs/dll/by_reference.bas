' A C routine given a parameter without BYVAL receives the variable's address and its change
' is seen after the call; 64-bit results come back whole.
TYPE Holder
    v AS LONG
END TYPE
DECLARE LIBRARY "cpointers"
    SUB SetInt (p AS LONG)
    SUB SetShort (p AS INTEGER)
    SUB AddHalf (p AS DOUBLE)
    SUB Halve (p AS SINGLE)
    SUB Triple64 (p AS _INTEGER64)
    FUNCTION NextOf& (p AS LONG)
    FUNCTION Big&& ()
    FUNCTION BigUnsigned~&& ()
    FUNCTION Pointer AS _OFFSET ()
    FUNCTION Negative AS _INTEGER64 ()
END DECLARE
DECLARE LIBRARY
    SUB RtlFillMemory (destination AS LONG, BYVAL length AS _OFFSET, BYVAL fill AS LONG)
END DECLARE
x& = -1
SetInt x&
PRINT "SetInt:"; x&
n% = 5
SetShort n%
PRINT "SetShort:"; n%
d# = 1.25
AddHalf d#
PRINT "AddHalf:"; d#
s! = 3
Halve s!
PRINT "Halve:"; s!
b&& = 2000000000
Triple64 b&&
PRINT "Triple64:"; b&&
DIM a(3) AS LONG
a(2) = 9
SetInt a(2)
PRINT "element:"; a(2); a(1); a(3)
DIM h AS Holder
SetInt h.v
PRINT "field:"; h.v
CALL SetInt(y&)
PRINT "CALL:"; y&
PRINT "NextOf:"; NextOf&(x&); NextOf&(x& * 2); NextOf&(100)
z& = 0
RtlFillMemory z&, 4, 1
PRINT "RtlFillMemory:"; z&
PRINT "Big:"; Big&&
PRINT "BigUnsigned:"; BigUnsigned~&&
PRINT "Pointer:"; Pointer
PRINT "Negative:"; Negative
