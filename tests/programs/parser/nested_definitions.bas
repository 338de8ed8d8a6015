' Definitions stand at module level only: one written inside a procedure or a block would be
' parsed and never made, so each is refused where it stands.
Outer
SUB Outer
    PRINT "outer"
    SUB Inner
        PRINT "inner"
    END SUB
END SUB
FUNCTION Twice (x)
    FUNCTION Half (y)
        Half = y / 2
    END FUNCTION
    Twice = x * 2
END FUNCTION
IF 1 THEN
    SUB InBlock
    END SUB
END IF
FOR i = 1 TO 2
    DEF FNsq(v) = v * v
NEXT
SUB Ticks
    DECLARE LIBRARY
        FUNCTION GetTickCount& ()
    END DECLARE
END SUB
