' BSORTFILE sorts the lines of a text file in byte order into a second file, or back into the
' file itself; DESCENDING reverses the order.
OPEN "fruit.txt" FOR OUTPUT AS #1
PRINT #1, "pear": PRINT #1, "apple": PRINT #1, "banana": PRINT #1, "Cherry"
CLOSE #1
BSORTFILE "fruit.txt", TO "sorted.txt"
BSORTFILE "fruit.txt", DESCENDING
OPEN "sorted.txt" FOR INPUT AS #1
DO UNTIL EOF(1): LINE INPUT #1, a$: PRINT a$;: LOOP
CLOSE #1
PRINT
OPEN "fruit.txt" FOR INPUT AS #1
DO UNTIL EOF(1): LINE INPUT #1, a$: PRINT a$;: LOOP
CLOSE #1
PRINT
