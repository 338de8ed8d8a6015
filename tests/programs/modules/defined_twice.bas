' A SUB or FUNCTION that two modules define stops the build, naming both places; F% and F& are
' one name.
DECLARE SUB Tally ()
Hello
PRINT Twice%(2)
Tally
SUB Hello
    PRINT "main"
END SUB
FUNCTION Twice% (n%)
    Twice% = 2 * n%
END FUNCTION
