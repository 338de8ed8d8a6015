' Arrays keep the first subscript varying fastest: a 2-D array saved whole lists its columns
' one after the other, and REDIM PRESERVE, array parameters and records keep every element.
DIM a#(2, 1)
FOR j = 0 TO 1: FOR i = 0 TO 2: a#(i, j) = 10 * j + i: NEXT: NEXT
BSAVE "ORDER.BIN", VARPTR(a#(0, 0)), 48
DIM flat#(5)
BLOAD "ORDER.BIN", VARPTR(flat#(0))
FOR k = 0 TO 5: PRINT flat#(k); : NEXT: PRINT
' from an element on: the rest of its column, then the next column
BSAVE "TWO.BIN", VARPTR(flat#(4)), 16
BLOAD "TWO.BIN", VARPTR(a#(2, 0))
PRINT a#(0, 0); a#(1, 0); a#(2, 0); a#(0, 1); a#(1, 1); a#(2, 1)

REDIM m(1 TO 3, 1 TO 2) AS INTEGER
FOR j = 1 TO 2: FOR i = 1 TO 3: m(i, j) = 10 * i + j: NEXT: NEXT
REDIM PRESERVE m(1 TO 3, 1 TO 4) AS INTEGER
REDIM PRESERVE m(1 TO 4, 1 TO 4) AS INTEGER
FOR i = 1 TO 4: FOR j = 1 TO 4: PRINT m(i, j); : NEXT: PRINT: NEXT
PRINT LBOUND(m, 1); UBOUND(m, 1); LBOUND(m, 2); UBOUND(m, 2)

DIM grid(1 TO 2, 3 TO 5) AS LONG
Fill grid()
FOR j = 3 TO 5: FOR i = 1 TO 2: PRINT grid(i, j); : NEXT: NEXT: PRINT

TYPE Cell
    v AS INTEGER
    s AS STRING * 2
END TYPE
DIM cells(1, 2) AS Cell
FOR i = 0 TO 1: FOR j = 0 TO 2: cells(i, j).v = i * 10 + j: cells(i, j).s = CHR$(65 + i) + CHR$(48 + j): NEXT: NEXT
FOR i = 0 TO 1: FOR j = 0 TO 2: PRINT cells(i, j).v; cells(i, j).s; : NEXT: NEXT: PRINT

n = 3
DIM dyn(n, n - 1)
dyn(3, 2) = 7: dyn(0, 2) = 5: dyn(3, 0) = 4
PRINT dyn(3, 2); dyn(0, 2); dyn(3, 0); dyn(2, 2)
ON ERROR GOTO bad
PRINT dyn(4, 0)
END
bad:
PRINT "error"; ERR
RESUME NEXT

SUB Fill (g() AS LONG)
    FOR j = LBOUND(g, 2) TO UBOUND(g, 2)
        FOR i = LBOUND(g, 1) TO UBOUND(g, 1): g(i, j) = i * 100 + j: NEXT
    NEXT
END SUB
