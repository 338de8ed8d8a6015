' What the compiler reads and does nothing with says so: meta-commands it ignores, a
' meta-command of the $IF family in a comment, the names after the first in DECLARE LIBRARY.
'$CHECKING:OFF
REM $SCREENHIDE
' $IF WIN THEN
DECLARE LIBRARY "kernel32", "user32"
    FUNCTION GetTickCount& ()
END DECLARE
PRINT GetTickCount& > 0
