' A READ that fails on an item that is no number does not take the item: after RESUME NEXT the
' next READ gets it, and the items after it follow in order.
DATA 1, abc, 3, 4x, 5
ON ERROR GOTO NotNumber
READ a
READ n
READ c$
READ d
PRINT a; n; "["; c$; "]"; d
READ e&
READ f$
READ g%
PRINT e&; "["; f$; "]"; g%
END
NotNumber:
PRINT "error"; ERR
RESUME NEXT
