' An ALIAS reaches the assembly as a symbol: only symbol names are taken.
DECLARE FUNCTION Ticks& LIB "kernel32" ALIAS "GetTickCount ; comment" ()
DECLARE FUNCTION Ticks2& LIB "kernel32" ALIAS "[rel GetTickCount]" ()
DECLARE LIBRARY
    FUNCTION Ticks3& ALIAS "Get Tick" ()
    SUB Nothing ALIAS "" ()
END DECLARE
DECLARE SUB Dotted ALIAS "my.routine" (BYVAL n&)
PRINT Ticks&
