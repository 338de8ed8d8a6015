' A DLL of two modules shares a COMMON block between them: the main source makes its storage,
' the module's SUB adds to it.
DECLARE SUB AddTo (n AS LONG)
COMMON SHARED sum AS LONG

FUNCTION Total& (n AS LONG)
    AddTo n
    Total& = sum
END FUNCTION
