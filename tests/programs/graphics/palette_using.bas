' PALETTE USING reads the program's array from the given element, and refuses a short array
SCREEN 13
DIM pal&(300)
FOR i = 0 TO 255: pal&(i) = -1: NEXT
pal&(10 + 1) = 63
pal&(10 + 2) = 63 * 256
PALETTE USING pal&(10)
LINE (0, 0)-(99, 49), 1, BF
LINE (100, 0)-(199, 49), 2, BF
LINE (200, 0)-(299, 49), 3, BF
DIM short%(100)
PALETTE USING short%(0)
