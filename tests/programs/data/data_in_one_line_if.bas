' A DATA statement in a one-line IF ends at the ELSE; all DATA is read in source order.
IF 0 THEN DATA 1,2,3 ELSE DATA 4,5,6
DATA 7,8
IF 1 THEN DATA "else", elsewhere ELSE DATA x else y
FOR i = 1 TO 11
    READ a$
    PRINT a$; " ";
NEXT
PRINT
