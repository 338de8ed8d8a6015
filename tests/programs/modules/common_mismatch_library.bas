' A module object kept in a library, which the build does not look into: the link fails on its
' COMMON that disagrees with the main program's, naming the main program's COMMON, and on a
' block of the module that goes past the main program's.
DECLARE SUB Show ()
COMMON SHARED g AS INTEGER
COMMON /pair/ a AS DOUBLE
g = 5
Show
