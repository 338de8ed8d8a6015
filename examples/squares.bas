' squares.bas - a table of squares and cubes, then a small sales report with PRINT USING.
CONST ROWS = 10
PRINT "  n", "n^2", "n^3", "n^.5"
FOR n = 1 TO ROWS
  PRINT n, n * n, n * n * n, n ^ .5
NEXT n
PRINT

total@ = 0
PRINT "Item           Qty     Price      Amount"
FOR i = 1 TO 4
  SELECT CASE i
    CASE 1: item$ = "Widgets": qty = 12: price@ = 2.5
    CASE 2: item$ = "Gadgets": qty = 3: price@ = 19.99
    CASE 3: item$ = "Sprockets": qty = 250: price@ = .35
    CASE ELSE: item$ = "Gizmos": qty = 1: price@ = 1250
  END SELECT
  amount@ = qty * price@
  total@ = total@ + amount@
  PRINT USING "\            \ #####   ##,###.##   ###,###.##"; item$; qty; price@; amount@
NEXT i
PRINT USING "Total                               $$###,###.##"; total@
IF total@ > 1000 THEN PRINT "A good month." ELSE PRINT "A quiet month."
