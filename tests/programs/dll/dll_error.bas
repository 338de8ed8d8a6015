' A run-time error inside a DLL routine called from C ends the caller's process with the
' error's report on standard error and its number as exit code, as in a program.
FUNCTION Share% (total AS INTEGER, parts AS INTEGER)
    Share% = total \ parts
END FUNCTION
