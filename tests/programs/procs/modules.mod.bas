' A module of procedures that the main program calls.
SUB Greet (who$, count%)
    count% = count% + 1
    PRINT "hello, "; who$; count%
END SUB

FUNCTION Cube# (x#)
    Cube# = x# * x# * x#
END FUNCTION
