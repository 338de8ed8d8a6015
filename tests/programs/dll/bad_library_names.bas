' A library name with blanks, or one that ends in a folder separator, is refused where it stands.
DECLARE LIBRARY "a b c"
    SUB Nothing ()
END DECLARE
DECLARE LIBRARY "libs/"
    SUB Other ()
END DECLARE
DECLARE SUB Third LIB "my lib" (BYVAL n AS LONG)
DECLARE LIBRARY "folder with blanks/fine"
    SUB Fourth ()
END DECLARE
