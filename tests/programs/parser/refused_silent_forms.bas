' Each of these compiled and did nothing: a KEY without its action or text, a NEXT that names
' another counter (it closed the loop it stood in).
KEY
KEY 3
FOR i = 1 TO 2
    FOR j = 1 TO 2
    NEXT i
NEXT j
FOR k = 1 TO 2: FOR m = 1 TO 2: NEXT k, m
