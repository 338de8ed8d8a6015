' Calls the BASIC DLL through a DECLARE LIBRARY block that names it: the compiler finds
' mathlib.dll beside the program and calls its BASIC exports.
DECLARE LIBRARY "mathlib"
    FUNCTION Twice% (n%)
    SUB Shorten (s AS STRING)
    FUNCTION Greet$ (who$)
END DECLARE
n% = 8
PRINT Twice%(n%)
s$ = "Library"
Shorten s$
PRINT Greet$(s$)
