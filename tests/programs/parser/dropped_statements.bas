' Each of these was read and then dropped without a word; each is refused where it stands.
a = 1: b = 0
DO WHILE a < 3
    a = a + 1
LOOP WHILE b
PRINT USING "##"; 1; USING "###"; 2
LPRINT USING "##"; 1; USING "###"; 2
DEF x = 5
$EXEICON:icon.ico
DECLARE LIBRARY
    FUNCTION GetTickCount& ()
    CONST limit = 3
END DECLARE
SUB Keep
    COMMON SHARED k
END SUB
