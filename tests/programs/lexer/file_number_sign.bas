' Statements that take a file number, written against its sign as classic programs do.
OPEN "data.txt" FOR OUTPUT AS#1
PRINT#1, "x"
PRINT#1, USING "##"; 5
WRITE#1, 1, "a"
CLOSE#1
OPEN "data.txt" FOR RANDOM AS#2 LEN = 10
FIELD#2, 10 AS rec$
PUT#2, 1
GET#2, 1
SEEK#2, 1
LOCK#2, 1
UNLOCK#2, 1
CLOSE#2
OPEN "data.txt" FOR INPUT AS#3
LINE INPUT#3, a$
INPUT#3, b$
WIDTH#3, 80
CLOSE#3
