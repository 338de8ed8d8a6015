' RND without RANDOMIZE gives the classic sequence; RND(0) repeats the last value and a
' negative argument starts the same sequence again each time.
FOR i = 1 TO 10: PRINT RND;: NEXT: PRINT
a = RND(1): PRINT RND(0) = a; RND(.5) <> a
b = RND(-1): c = RND(-1): d = RND(-1.5): PRINT b = c; b <> d; b
