'$INCLUDE: 'include/three_lines.bi'
OPEN "a.txt" FOR INPUT AS #1
OPEN "b.txt" FOR INPUT AS #1
x = "a" * 2
CONST K = RND
