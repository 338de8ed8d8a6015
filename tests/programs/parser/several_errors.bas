' Each mistake is reported once, at its own line, and the parse goes on after each.
NEXT
GOTO
PRINT "fine"
END IF
x = 1
ERASE
DIM a(3)
ERASE a,
END SUB
y = 2 *
PRINT (1 + 2 THEN
