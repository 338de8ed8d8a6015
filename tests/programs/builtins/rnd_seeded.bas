' The first ten values after RANDOMIZE 42.
RANDOMIZE 42
FOR i = 1 TO 10: PRINT RND;: NEXT: PRINT
