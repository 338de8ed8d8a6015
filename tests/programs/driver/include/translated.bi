' Mistakes only the translation sees, in an included file.
CONST K = RND
x = "a" * 2
RUN 100
