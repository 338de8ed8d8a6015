' Every graphics mode: its size, its number of colours and its default palette, printed
FOR i = 1 TO 9
    READ m
    SCREEN m
    w = 0: h = 0
    DO WHILE POINT(w, 0) >= 0: w = w + 1: LOOP
    DO WHILE POINT(0, h) >= 0: h = h + 1: LOOP
    PSET (0, 0), 255
    colours = POINT(0, 0) + 1
    DIM p&(15)
    stp = 1: IF colours = 256 THEN stp = 17
    n = 0
    FOR c = 0 TO colours - 1 STEP stp
        p&(n) = _RED(c) * 65536 + _GREEN(c) * 256 + _BLUE(c): n = n + 1
    NEXT
    SCREEN 0
    PRINT m; w; h; colours
    FOR c = 0 TO n - 1
        PRINT " "; HEX$(p&(c));
        IF c MOD 8 = 7 OR c = n - 1 THEN PRINT
    NEXT
NEXT
DATA 1, 2, 7, 8, 9, 10, 11, 12, 13
