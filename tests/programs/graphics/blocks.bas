' GET a block, then PUT it back with every action; POINT reads the results
SCREEN 13
DIM sprite%(100)
LINE (0, 0)-(7, 7), 5, BF
LINE (2, 2)-(5, 5), 10, BF
GET (0, 0)-(7, 7), sprite%
LINE (20, 0)-(27, 7), 3, BF
PUT (20, 0), sprite%, PSET
PUT (40, 0), sprite%, PRESET
LINE (60, 0)-(67, 7), 3, BF
PUT (60, 0), sprite%, AND
LINE (80, 0)-(87, 7), 3, BF
PUT (80, 0), sprite%, OR
LINE (100, 0)-(107, 7), 3, BF
PUT (100, 0), sprite%, XOR
PUT (100, 0), sprite%, XOR
PUT (120, 0), sprite%
x$ = ""
FOR x = 20 TO 120 STEP 20
    x$ = x$ + STR$(POINT(x, 0)) + STR$(POINT(x + 3, 3))
NEXT
SCREEN 0
PRINT x$
