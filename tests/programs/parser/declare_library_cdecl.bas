' A DECLARE LIBRARY block takes no CDECL: one right after the name would leave the parameters after
' it unread. At the end of a line it is not read, like anything that follows a declaration there.
DECLARE LIBRARY "msvcrt"
    FUNCTION labs& CDECL (BYVAL n AS LONG)
    SUB srand CDECL ALIAS "srand" (BYVAL s AS LONG)
    FUNCTION rand& CDECL
    FUNCTION cabs& ALIAS "labs" (BYVAL n AS LONG) CDECL
END DECLARE
PRINT labs&(-3); cabs&(-4)
