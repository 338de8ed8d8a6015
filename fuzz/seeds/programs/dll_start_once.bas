' A DLL whose module-level code takes a while: callers on other threads wait until it has run.
DIM SHARED warm AS INTEGER
FOR i& = 1 TO 20000000
NEXT
warm = 1

FUNCTION Started% (n AS INTEGER)
    Started% = warm + n
END FUNCTION
