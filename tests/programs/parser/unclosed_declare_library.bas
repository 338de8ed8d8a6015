' A DECLARE LIBRARY block without its END DECLARE would take the rest of the program.
DECLARE LIBRARY
    FUNCTION GetTickCount& ()
PRINT "hello"
