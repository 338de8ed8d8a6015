' CONST values keep their type; a CONST's value is folded while compiling.
CONST PI = 3.14159, N% = 10, NAME$ = "Bob", BIG = 40000, HALF# = 1 / 2
CONST T = 2, U = T * 3, RED = _RGB32(255, 0, 0), L& = 2147483647
PRINT PI; N%; NAME$; BIG; HALF#; U; L&
PRINT RED; RED = 4294901760
PRINT PI * 2; 10 / 4
