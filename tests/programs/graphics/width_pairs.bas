' WIDTH 80 turns SCREEN 1 into SCREEN 2 and SCREEN 7 into SCREEN 8, WIDTH 40 the other way;
' POINT past the right edge of the narrower page is -1.
SCREEN 1
a$ = STR$(POINT(639, 0))
WIDTH 80
a$ = a$ + STR$(POINT(639, 0))
LOCATE 1, 80: PRINT "*";
WIDTH 40
a$ = a$ + STR$(POINT(639, 0))
SCREEN 8
WIDTH 40
a$ = a$ + STR$(POINT(639, 0))
SCREEN , , 7, 7
WIDTH 80, 25
a$ = a$ + STR$(POINT(639, 0))
ON ERROR GOTO refused
SCREEN 13
WIDTH 80
SCREEN 0
PRINT a$
END
refused:
SCREEN 0
PRINT a$; " WIDTH 80 in SCREEN 13:"; ERR
END
