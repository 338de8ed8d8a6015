' A NEXT that closes several loops, then a colon and a statement that begins with a name.
DIM a(3)
TYPE Pt
    x AS INTEGER
END TYPE
DIM p AS Pt
FOR i = 1 TO 2: FOR j = 1 TO 2: n = n + 1: NEXT j, i: x = 5
PRINT n; x
FOR i = 1 TO 2: FOR j = 1 TO 2: NEXT j, i: Show i + j
FOR i = 1 TO 2: FOR j = 1 TO 2: NEXT j, i: a(2) = 7: PRINT a(2)
FOR i = 1 TO 2: FOR j = 1 TO 2: NEXT j, i: p.x = 9: PRINT p.x
FOR i = 1 TO 2: FOR j = 1 TO 2: FOR k = 1 TO 2: m = m + 1: NEXT k, j, i: y$ = "three": PRINT m; y$
FOR i = 1 TO 2: FOR j = 1 TO 2: NEXT j: z = z + 1: NEXT i: PRINT z
FOR i = 1 TO 2: NEXT: w = 4: PRINT w
IF n > 0 THEN
    FOR i = 1 TO 2: FOR j = 1 TO 3: NEXT j, i: v = i * 10 + j: PRINT v
END IF
Twice
SUB Show (n)
    PRINT "Show"; n
END SUB
SUB Twice
    FOR i = 1 TO 2
        FOR j = 1 TO 2
    NEXT j, i: c = i + j: PRINT "Twice"; c
END SUB
