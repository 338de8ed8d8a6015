' A module calls a SUB that no module defines: the link names the module of the call and the
' place of its first call there, and a FUNCTION declared but defined nowhere is named at its
' first call in the main module.
DECLARE SUB Work ()
DECLARE FUNCTION Twice% (n%)
PRINT "main"
Work
PRINT Twice%(2)
